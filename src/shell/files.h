#pragma once
// Whole-file reading and writing for the report and the output file.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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
// interrupted write: true, or false with the system's reason in errno. A write that
// takes nothing fails as a full disk does (ENOSPC) rather than being tried forever.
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
// stored. When a write or the close fails, the run takes back from a file what it wrote,
// as far as its bytes still stand at the file's end exactly as it wrote them: it never
// cuts into or below text that another writer added, nor makes the file longer (after
// a rotation, say), unless a writer that does not take the lock changes the file in the
// instant between the check and the cut. What it cannot take back (someone wrote after
// it, the cut is refused, the file cannot be read back to check) stays in the file and is
// not unwritten text: the unwritten text starts where the file's share of the run ends.
// A pipe or a device cannot take back what it took: after a failed write the unwritten
// text starts where its share ends, and only a failed close makes all of it unwritten.
//
// The runs appending to one file take turns by its lock (flock) for each write and for a
// take-back, so that no run's append comes between another's check and its cut. A run
// whose write fails keeps the lock from that write through its take-back (or, with none,
// until the close), so that no other run appends after its torn piece either. A lock
// that another program holds is waited for a moment only; then a write goes ahead, and a
// take-back leaves the file alone.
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
    // Where a stretch of the run's bytes stands in a file: `size` bytes of the run's
    // output from `from` on, at `at` in the file, whose end the run left at `end`.
    // Appended, the stretches follow one another in the run's output, each where one
    // write landed (`end` is its own end); replaced, one stretch holds the text written
    // so far, with `end` past the CR LF after it (or past a longer text written before).
    struct Stretch {
        long long at = 0;
        std::size_t from = 0;
        std::size_t size = 0;
        long long end = 0;
    };

    FileResult open(const std::string& path, bool append);
    void collect(std::string_view text);
    // Writes what is pending; `last` at finish(), where nothing follows before the close.
    FileResult flush(bool last);
    // Appends what is pending, noting where each write landed. The lock is let go after
    // it; after the last write, by the close; after a write that fails, by the take-back.
    std::size_t writeAppended(bool last);
    FileResult fail(int err);
    // After a failed write or close: the file keeps what it keeps of the run's output,
    // and the rest becomes the unwritten text. A pipe or a device keeps `streamKept`
    // bytes; a file gives back its share as far as keptAfterCut() can take it.
    void takeBack(std::size_t streamKept);
    // Takes the run's bytes back from a file as far as they still stand at its end as
    // written, and returns how much of the run's output from its start the file keeps.
    std::size_t keptAfterCut(std::string_view output);
    // The run's output so far: what was written and what is pending.
    std::string output() const;
    // The file's lock, for a write (which goes ahead without it when it cannot be had)
    // or for a take-back.
    bool lock(bool forWrite);
    void unlock();
    // The descriptor of the open file that outlives the close (or the only one).
    int fileFd() const { return keep_ >= 0 ? keep_ : fd_; }
    void closeKeep();

    Closer close_;
    int fd_ = -1;
    // A file: a second descriptor of the same open file, kept until the close's result
    // is known, for taking the run's bytes back after a failed close (-1: none).
    int keep_ = -1;
    bool stream_ = false;     // a pipe or a device: written in order only
    bool failed_ = false;
    bool append_ = false;
    bool lockless_ = false;   // the lock could not be had for a write: not tried again
    bool locked_ = false;     // the run holds the lock past its write (the last, or a failed one)
    bool placesKnown_ = true; // where every appended byte landed is known
    std::string pending_;             // bytes not written yet
    std::vector<std::string> taken_;  // bytes written, until the file is closed without fault
    std::size_t written_ = 0;         // bytes of the run's output written
    std::vector<Stretch> stretches_;  // where a file holds them
    std::size_t textSize_ = 0;        // without "Keep data": the size of the last step's text
    bool rewrite_ = false;            // without "Keep data": a step's text did not extend the last
};

}  // namespace velmora
