// The sample call-sampling report "RRN=121" of the help window: an originating call
// from an analogue subscriber over an ISUP-R trunk. It is also the demo of the
// headless run and the fixture of the report tests. The text is sample_report.txt,
// built in byte for byte.
#include "sample_report_data.h"
#include "shell/shell.h"

namespace velmora {

std::string_view sampleReport() {
    return {reinterpret_cast<const char*>(kSampleReportBytes), sizeof kSampleReportBytes};
}

}  // namespace velmora
