#pragma once
// The two kinds of malformed XML: a character (or string) that may not stand where it
// stands, and a document whose element structure is broken or exceeds the reader's bounds.
#include "TextReadWrite.h"

class EXMLReaderInvalidCharacter : public ETextReaderException {
 public:
  static constexpr int32_t kErrorCode = 5;
  using ETextReaderException::ETextReaderException;
  int32_t GetErrorCode() const override { return kErrorCode; }
};

class EXMLReaderInvalidStructure : public ETextReaderException {
 public:
  static constexpr int32_t kErrorCode = 3;
  using ETextReaderException::ETextReaderException;
  int32_t GetErrorCode() const override { return kErrorCode; }
};

class TXMLParseErrorInvalidCharacter : public TTextParseError {
 public:
  const TTextReaderExceptionClass& GetExceptionClass() const override { return ExceptionClassOf<EXMLReaderInvalidCharacter>(); }
};

class TXMLParseErrorInvalidStructure : public TTextParseError {
 public:
  const TTextReaderExceptionClass& GetExceptionClass() const override { return ExceptionClassOf<EXMLReaderInvalidStructure>(); }
};
