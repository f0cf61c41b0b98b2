#pragma once
// Whole-file reading and writing for the report and the output file.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace velmora {

struct FileResult {
    bool ok = false;
    std::string reason;  // the system's reason when not ok
};

// Reads at most `maxBytes` bytes of the file; `truncated` tells whether it holds more.
FileResult readFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes, bool& truncated);

// Whether the two paths name one existing file (the same device and inode), whatever
// their names: a link, another spelling of the folder.
bool sameFile(const std::string& a, const std::string& b);

// Writes all of `bytes` where the descriptor stands, going on after a short or an
// interrupted write: true, or false with the system's reason in errno.
bool writeAll(int fd, std::string_view bytes);

// Makes a write past the process's file size limit fail with its reason ("File too
// large") instead of ending the program: each program calls it once at its start.
void ignoreFileSizeSignal();

// The output file of one decode run, opened once and written as the run goes.
//
// Each output step puts a text in the file: without "Keep data" the file then holds that
// text followed by CR LF (the run's text so far: it only grows during a run, so only its
// new end is written); with "Keep data" the text and CR LF are appended. The first step
// opens the file, replacing it or appending to it, so a run that reaches no output step
// leaves the file as it was. What the steps put is written in large pieces and at
// finish(), which closes the file: when the run ends, the file holds exactly what the
// steps put in it.
//
// Opening never waits: a named pipe that nobody reads is refused at once. A pipe or a
// device that is open is written in order, never sought or cut; without "Keep data" its
// last CR LF goes out at finish().
//
// Once the file cannot be opened or written, it is closed and nothing more goes to it:
// what the steps put from then on is kept, with what had not been written yet, as the
// unwritten text. Until the file is closed without fault, nothing written is taken for
// stored. When a write or the close fails, a file is cut back to the length it had when
// the run opened it (the earlier text with "Keep data", nothing without it) and all that
// this run put in it is unwritten text; a pipe or a device cannot take back what it took,
// so there only the close's fault makes all of it unwritten.
//
// A write into a pipe whose reader has gone fails with its reason instead of ending the
// program; so does a write past the file size limit, once ignoreFileSizeSignal() is called.
class OutputFile {
public:
    // Closes a file descriptor as close(2) does; tests hand in one that fails.
    using Closer = int (*)(int);

    explicit OutputFile(Closer closer = nullptr);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // One output step. Not ok at the step where the file fails to open or to be written.
    FileResult step(const std::string& path, std::string_view text, bool append);
    // Writes what is pending and closes the file. Not ok when that write or the close fails.
    FileResult finish();
    // Whether the file has failed: the steps' texts now collect as unwritten text.
    bool failed() const { return failed_; }
    // The text that did not reach the file, as the file was to hold it (without its
    // last CR LF). It only grows from one step to the next.
    std::string_view unwritten() const;

private:
    FileResult open(const std::string& path, bool append);
    void collect(std::string_view text);
    FileResult flush();
    FileResult fail(int err);
    // Cuts a file back to its length when the run opened it: through the descriptor
    // while it is open, else opened again by its name (only when that still leads to
    // the same file). A pipe or a device is left alone.
    void cutBack() const;
    // All that was written goes back to the unwritten text.
    void takeBack();

    Closer close_;
    int fd_ = -1;
    bool stream_ = false;     // a pipe or a device: written in order only
    // A file: its name, identity and length when opened (-1: not opened as a file).
    std::string path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    long long startSize_ = -1;
    bool failed_ = false;
    bool append_ = false;
    std::string pending_;             // bytes not written yet
    std::vector<std::string> taken_;  // bytes written, until the file is closed without fault
    std::size_t textSize_ = 0;        // without "Keep data": the size of the last step's text
    bool rewrite_ = false;            // without "Keep data": a step's text did not extend the last
};

}  // namespace velmora
