#pragma once
// The two ends of a component stream as an object that streams its own data sees them:
// values one after the other, a list value being a list marker, its values and an end
// marker. How the values lie in bytes is the concrete reader's and writer's matter.
#include <cstdint>

class TReader {
 public:
  virtual ~TReader() = default;
  // Each raises EReadError when the stream does not hold what is asked for next.
  virtual void ReadListBegin() = 0;
  virtual void ReadListEnd() = 0;
  virtual int64_t ReadInt64() = 0;  // an integer value of any width
  virtual bool EndOfList() = 0;     // whether the end marker comes next
};

class TWriter {
 public:
  virtual ~TWriter() = default;
  virtual void WriteListBegin() = 0;
  virtual void WriteListEnd() = 0;
  virtual void WriteInteger(int32_t aValue) = 0;
};
