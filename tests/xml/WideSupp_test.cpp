/*
 * Covers a growable byte buffer that stores UTF-16 units or raw bytes, and a read-only stream over
 * memory that belongs to someone else. The buffer tests follow used, allocated and remaining
 * lengths in bytes, while its string methods count two-byte units.
 */
#include "WideSupp.h"

#include <gtest/gtest.h>

TEST(ByteBuffer, GrowsByDoublingUntilTheWriteFits) {
  TByteBuffer buffer(1024);
  std::vector<uint8_t> bytes(3000, 7);
  // The capacity doubles from 1024 to 2048 and then to 4096, leaving 4096 - 3000 = 1096 bytes
  // free.
  for (uint8_t b : bytes) buffer.WriteByte(b);
  EXPECT_EQ(buffer.AllocLength(), 4096);
  EXPECT_EQ(buffer.UsedLength(), 3000);
  EXPECT_EQ(buffer.Remaining(), 1096);
  EXPECT_EQ(buffer.GetBytes(), bytes);

  TByteBuffer once(1024);
  once.WriteString(String(1500, u'x'));  // 3000 bytes in one append
  EXPECT_EQ(once.AllocLength(), 4096);
}

TEST(ByteBuffer, ClearKeepsOrShrinksTheStorage) {
  TByteBuffer buffer(16);
  buffer.WriteString(u"0123456789abcdef");
  ASSERT_EQ(buffer.AllocLength(), 32);
  buffer.Clear(false);
  EXPECT_EQ(buffer.UsedLength(), 0);
  EXPECT_EQ(buffer.AllocLength(), 32);
  EXPECT_EQ(buffer.Remaining(), 32);
  // Seventeen characters need 34 bytes and outgrow the 32 kept by the first clear. Clear(true)
  // then returns to the 16 bytes given at construction.
  buffer.WriteString(u"0123456789abcdefg");
  buffer.Clear(true);
  EXPECT_EQ(buffer.AllocLength(), 16);
  EXPECT_EQ(buffer.Remaining(), 16);
}

TEST(ByteBuffer, WritesAndTakesBackUnits) {
  TByteBuffer buffer(4);
  buffer.WriteChar(u'a');
  buffer.WriteWideChar(0x20AC);
  buffer.WriteString(u"");
  buffer.WriteWideString(u"bc");
  EXPECT_EQ(buffer.UsedLength(), 8);
  EXPECT_EQ(buffer.GetString(), u"a\u20ACbc");
  buffer.RemoveLastChar();
  EXPECT_EQ(buffer.GetWideString(), u"a\u20ACb");
  // The argument counts characters, not bytes: two of the three remaining units go.
  buffer.RemoveLastString(2);
  EXPECT_EQ(buffer.GetString(), u"a");
  buffer.WriteByte('z');  // an odd byte is not part of any character
  EXPECT_EQ(buffer.GetString(), u"a");
  buffer.RemoveLastByte();
  EXPECT_EQ(buffer.UsedLength(), 2);
  // Asking for more than is stored empties the buffer instead of making the length negative.
  buffer.RemoveLastBytes(100);
  EXPECT_EQ(buffer.UsedLength(), 0);
  EXPECT_EQ(buffer.Remaining(), buffer.AllocLength());
}

TEST(ByteBuffer, Utf8ContainerAndAssign) {
  TByteBuffer buffer(2);
  for (char c : std::string("caf\xC3\xA9")) buffer.WriteByte(static_cast<uint8_t>(c));
  EXPECT_EQ(buffer.GetOUTF8Container(), "caf\xC3\xA9");
  TByteBuffer copy(1);
  buffer.AssignTo(copy);
  EXPECT_EQ(copy.GetOUTF8Container(), "caf\xC3\xA9");
  EXPECT_EQ(copy.UsedLength(), 5);
  EXPECT_EQ(copy.Remaining(), copy.AllocLength() - 5);
}

TEST(VirtualMemoryStream, ReadsMemoryItDoesNotOwn) {
  const String text = u"ab";
  TVirtualMemoryStream stream;
  // The stream points into text without copying it, so text must stay alive and unchanged while it
  // is read.
  stream.SetString(text);
  EXPECT_EQ(stream.Size(), 4);
  EXPECT_EQ(stream.Memory(), reinterpret_cast<const uint8_t*>(text.data()));
  char16_t c[2] = {};
  EXPECT_EQ(stream.Read(c, 4), 4);
  EXPECT_EQ(c[1], u'b');
  EXPECT_EQ(stream.Read(c, 4), 0);
  EXPECT_EQ(stream.Seek(-1, soEnd), 3);
  // Moving from 3 by -10 would give -7; the position is held at 0.
  EXPECT_EQ(stream.Seek(-10, soCurrent), 0);

  const std::string utf8 = "xyz";
  stream.SetString_UTF8(utf8);
  EXPECT_EQ(stream.Size(), 3);
  EXPECT_EQ(stream.Position(), 0);
  std::vector<uint8_t> empty;
  stream.SetBuffer(empty);
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Read(c, 1), 0);
  std::vector<uint8_t> bytes{1, 2, 3};
  stream.SetEncodingBuffer(bytes);
  EXPECT_EQ(stream.Size(), 3);
}

TEST(VirtualMemoryStream, RefusesWrites) {
  TVirtualMemoryStream stream;
  try {
    stream.Write("a", 1);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"You cannot write to a TVirtualMemoryStream.");
  }
}
