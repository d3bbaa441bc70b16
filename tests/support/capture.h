// Standard streams swapped for strings while a unit test runs a screen or a
// dialogue: CaptureOut records what std::cout receives and where it was
// flushed, FeedIn gives std::cin a fixed input.
#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/screens.h"

class CaptureOut : public std::stringbuf {
 public:
  CaptureOut() : saved_(std::cout.rdbuf(this)) {}
  ~CaptureOut() override { std::cout.rdbuf(saved_); }

  /// The bytes written, with screens::kFlush wherever a flush came; flushes
  /// with nothing written between them (std::cin flushes its tied std::cout
  /// too) make one mark.
  std::string marked() const {
    const std::string bytes = str();
    std::string out;
    std::size_t from = 0;
    for (std::size_t at : flushes_) {
      out += bytes.substr(from, at - from) + screens::kFlush;
      from = at;
    }
    return out + bytes.substr(from);
  }

  int flushes() const { return static_cast<int>(flushes_.size()); }

 protected:
  int sync() override {
    const std::size_t at = str().size();
    if (flushes_.empty() || flushes_.back() != at) flushes_.push_back(at);
    return 0;
  }

 private:
  std::streambuf* saved_;
  std::vector<std::size_t> flushes_;
};

class FeedIn {
 public:
  explicit FeedIn(const std::string& input) : in_(input), saved_(std::cin.rdbuf(&in_)) {
    std::cin.clear();
  }
  ~FeedIn() {
    std::cin.rdbuf(saved_);
    std::cin.clear();
  }

 private:
  std::stringbuf in_;
  std::streambuf* saved_;
};
