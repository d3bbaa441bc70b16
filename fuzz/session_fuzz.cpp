// libFuzzer target: the input bytes are the whole standard input of one
// session, from the main menu on. The real main loop runs until it returns;
// each run must then show exit status 0, nothing on standard error, output
// in proportion to the input, and the console left in its default colour.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

int korvantaMain();  // app/main.cpp's main, renamed for this build

namespace {

// Every output is an answer to a read, and each read that writes anything
// takes at least one byte, except the end of input, which brings back the
// main menu at most twice. The largest answer to one read is the search
// listing of the whole catalogue (about 3 KiB in UTF-8), and it needs the
// three bytes "2\n\n"; an answered question or an invalid choice is under
// 1 KiB for one or two bytes. 4 KiB per byte is thus several times what
// any session writes, yet a loop that writes without reading exceeds it
// at once.
constexpr std::size_t kOutputPerInputByte = 4096;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "session fault: %s\n", what);
  std::abort();
}

// Collects standard output and stops the run as soon as it grows past the
// bound, so a runaway loop is reported where it writes.
class BoundedSink : public std::streambuf {
 public:
  void start(std::size_t limit, const char* overLimit) {
    bytes_.clear();
    limit_ = limit;
    overLimit_ = overLimit;
  }
  const std::string& bytes() const { return bytes_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    bytes_.append(s, static_cast<std::size_t>(n));
    if (bytes_.size() > limit_) fail(overLimit_);
    return n;
  }

 private:
  std::string bytes_;
  std::size_t limit_ = 0;
  const char* overLimit_ = "";
};

// The last SGR sequence written must be the reset, or the console is left
// coloured. Output without any sequence leaves it as it was.
bool endsInDefaultColour(const std::string& out) {
  const std::size_t last = out.rfind("\x1b[");
  return last == std::string::npos || out.compare(last, 4, "\x1b[0m") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static BoundedSink out;
  static BoundedSink err;
  out.start(kOutputPerInputByte * (size + 1), "output out of proportion to the input");
  err.start(0, "wrote to standard error");
  std::stringbuf in(std::string(reinterpret_cast<const char*>(data), size), std::ios::in);

  std::streambuf* oldIn = std::cin.rdbuf(&in);
  std::streambuf* oldOut = std::cout.rdbuf(&out);
  std::streambuf* oldErr = std::cerr.rdbuf(&err);
  std::streambuf* oldLog = std::clog.rdbuf(&err);
  std::cin.clear();  // the previous run ended at end of input
  std::cout.clear();

  const int status = korvantaMain();
  std::cout.flush();

  std::cin.rdbuf(oldIn);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  std::clog.rdbuf(oldLog);
  std::cin.clear();

  if (status != 0) fail("exit status other than 0");
  if (!endsInDefaultColour(out.bytes())) fail("last colour sequence is not the reset");
  return 0;
}
