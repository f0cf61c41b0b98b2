#pragma once
// The procedures of the ISUP decoder: the printers of the header, routing label, circuit
// identification code, type and end lines, and one decoder per parameter, named after its
// parameter code. A parameter decoder takes the contents (hexadecimal digits, its own copy)
// and appends its lines; for a parameter with a length octet the frame has set DLEN first.
#include <string>
#include <string_view>

#include "services/decoder.h"

namespace velmora {

// ---- Header and label lines (the frame calls them in this order) ----------
// The empty line, the input echo and the service information line; `serviceIndicator`
// is the message's second digit.
void subIN(DECODER& d, std::string_view serviceIndicator);
// Network indicator, point codes and link selection, read from the message itself.
void SSF(DECODER& d, std::string_view message);
void DPC(DECODER& d, std::string_view message);
void OPC(DECODER& d, std::string_view message);
void SLS(DECODER& d, std::string_view message);
// The circuit identification code: the message's digits 11 to 14.
void CIC(DECODER& d, std::string_view digits);
// The type line: the type code followed by its name text.
void TM(DECODER& d, std::string_view typeText);
// " END OF OPTIONAL PARAMETERS".
void sub00(DECODER& d, std::string = {});

// ---- Address signals -------------------------------------------------------
// ADRES = the address signals packed in `digits`, in dialling order.
void AdrS(DECODER& d, std::string digits);

// ---- Parameter decoders ----------------------------------------------------
// Numbers.
void subcl_04(DECODER& d, std::string contents);  // called party number
void subcl_0A(DECODER& d, std::string contents);  // calling party number
void subcl_0B(DECODER& d, std::string contents);  // redirecting number
void subcl_28(DECODER& d, std::string contents);  // original called number
void subcl_23(DECODER& d, std::string contents);  // transit network selection
// Further numbers.
void subcl_3F(DECODER& d, std::string contents);  // location number
void subcl_C0(DECODER& d, std::string contents);  // generic number
void subcl_05(DECODER& d, std::string contents);  // subsequent number
void subcl_0C(DECODER& d, std::string contents);  // redirection number
void subcl_21(DECODER& d, std::string contents);  // connected number
// Cause.
void subcl_12(DECODER& d, std::string contents);  // cause indicators
// Forward indicators.
void subcl_06(DECODER& d, std::string contents);  // nature of connection indicators
void subcl_07(DECODER& d, std::string contents);  // forward call indicators
void subcl_08(DECODER& d, std::string contents);  // optional forward call indicators
void subcl_13(DECODER& d, std::string contents);  // redirection information
void subcl_2A(DECODER& d, std::string contents);  // user-to-user indicators
void subcl_2E(DECODER& d, std::string contents);  // access delivery information
// Backward and information indicators.
void subcl_0E(DECODER& d, std::string contents);  // information request indicators
void subcl_0F(DECODER& d, std::string contents);  // information indicators
void subcl_10(DECODER& d, std::string contents);  // continuity indicators
void subcl_11(DECODER& d, std::string contents);  // backward call indicators
void subcl_29(DECODER& d, std::string contents);  // optional backward call indicators
void subcl_40(DECODER& d, std::string contents);  // redirection number restriction
// Code tables.
void subcl_09(DECODER& d, std::string contents);  // calling party's category
void subcl_02(DECODER& d, std::string contents);  // transmission medium requirement
void subcl_27(DECODER& d, std::string contents);  // automatic congestion level
void subcl_2C(DECODER& d, std::string contents);  // generic notification indicator
void subcl_3E(DECODER& d, std::string contents);  // transmission medium requirement prime
void subcl_35(DECODER& d, std::string contents);  // transmission medium used

// ---- The frame's tables ----------------------------------------------------
// Whether messages of type `type` accept the optional parameter `code` (two digits each).
bool acceptsOptional(std::string_view type, std::string_view code);

// ---- Parameter decoders: shown in hexadecimal, circuit-group supervision, further indicators
// Shown in hexadecimal; user service and teleservice information hand their contents on to
// the shared bearer capability and high layer compatibility decoders.
void subcl_01(DECODER& d, std::string contents);  // call reference
void subcl_03(DECODER& d, std::string contents);  // access transport
void subcl_0D(DECODER& d, std::string contents);  // connection request
void subcl_1A(DECODER& d, std::string contents);  // closed user group interlock code
void subcl_1D(DECODER& d, std::string contents);  // user service information
void subcl_1E(DECODER& d, std::string contents);  // signalling point code
void subcl_2B(DECODER& d, std::string contents);  // origination ISC point code
void subcl_2D(DECODER& d, std::string contents);  // call history information
void subcl_2F(DECODER& d, std::string contents);  // network specific facility
void subcl_30(DECODER& d, std::string contents);  // user service information prime
void subcl_31(DECODER& d, std::string contents);  // propagation delay counter
void subcl_33(DECODER& d, std::string contents);  // service activation
void subcl_34(DECODER& d, std::string contents);  // user teleservice information
void subcl_39(DECODER& d, std::string contents);  // parameter compatibility information
void subcl_73(DECODER& d, std::string contents);  // display information
// Circuit-group supervision: range and status, one decoder per message, each with its own
// status legend; the supervision message type; suspend/resume and event information.
void subcl_16_CGR(DECODER& d, std::string contents);   // circuit group reset: no status field
void subcl_16_GRA(DECODER& d, std::string contents);   // circuit group reset acknowledgement
void subcl_16_CGB(DECODER& d, std::string contents);   // circuit group blocking
void subcl_16_CGU(DECODER& d, std::string contents);   // circuit group unblocking
void subcl_16_CGBA(DECODER& d, std::string contents);  // circuit group blocking acknowledgement
void subcl_16_CGUA(DECODER& d, std::string contents);  // circuit group unblocking acknowledgement
void subcl_15(DECODER& d, std::string contents);       // circuit group supervision message type
void subcl_22(DECODER& d, std::string contents);       // suspend/resume indicators
void subcl_24(DECODER& d, std::string contents);       // event information
// Further indicators.
void subcl_32(DECODER& d, std::string contents);  // remote operations
void subcl_36(DECODER& d, std::string contents);  // call diversion information
void subcl_37(DECODER& d, std::string contents);  // echo control information
void subcl_3A(DECODER& d, std::string contents);  // MLPP precedence
void subcl_C1(DECODER& d, std::string contents);  // generic digits

}  // namespace velmora
