// Captures what std::cout receives while it lives, and counts its flushes,
// for unit tests of the routines that write screens.
#pragma once

#include <iostream>
#include <sstream>

class CaptureOut : public std::stringbuf {
 public:
  CaptureOut() : saved_(std::cout.rdbuf(this)) {}
  ~CaptureOut() override { std::cout.rdbuf(saved_); }
  int flushes = 0;

 protected:
  int sync() override {
    ++flushes;
    return 0;
  }

 private:
  std::streambuf* saved_;
};
