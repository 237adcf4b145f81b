/*
 * Holds the format texts that the readers pass to RaiseExceptionFmt with a list of arguments for
 * the %s and %d places. A text and its calls must agree in the number, order and kind of
 * arguments, so changing a placeholder means changing the calls as well. Being inline constexpr,
 * the texts can be included by several source files without duplicate definitions.
 */
#pragma once
// Every message of the text reader and the XML readers, in one place.

inline constexpr char16_t sXmlNotValidElementName[] = u"\"%s\" is not a valid element name.";
// LoadDTD fills this with the code unit in hexadecimal, as in "0x001F", because a control
// character would not be readable in the message.
inline constexpr char16_t sXmlInvalidCharInText[] = u"The character \"%s\" cannot occur in text.";
// ReadEntityDeclaration uses this for entity values too, with the hexadecimal digits but no "0x".
inline constexpr char16_t sXmlInvalidCharInAttribute[] = u"The character \"%s\" cannot occur in attribute.";
inline constexpr char16_t sXmlInvalidStringInText[] = u"The string \"%s\" cannot occur in text.";
inline constexpr char16_t sXmlInvalidCharInElementHeader[] = u"The character \"%s\" cannot occur in element header.";
inline constexpr char16_t sXmlAttributeNameStart[] = u"An attribute cannot start with the character \"%s\".";
inline constexpr char16_t sXmlEqualSignMustFollow[] = u"Equal sign must follow the attribute \"%s\".";
inline constexpr char16_t sXmlAttributeValueNotQuoted[] = u"\"%s\" attribute value must be enclosed in quotes.";
inline constexpr char16_t sXmlEntityValueNotQuoted[] = u"\"%s\" entity value must be enclosed in quotes.";
inline constexpr char16_t sXmlTooManyElementsClosed[] = u"Too many elements closed.";
inline constexpr char16_t sXmlUnclosedElementsAtEnd[] = u"There are unclosed elements in the document end.";
// The name in the closing tag comes first, the open element second.
inline constexpr char16_t sXmlWrongElementClosed[] = u"Trying to close wrong element. Close=\"%s\", open element=\"%s\".";
// Takes the reference as it was read, ampersand included, as in "&foo;".
inline constexpr char16_t sXmlInvalidEntity[] = u"\"%s\" is not a valid entity.";
inline constexpr char16_t sXmlEntityNameNotFound[] = u"The entity name \"%s\" was not found.";
inline constexpr char16_t sTextReaderDoubleUndo[] = u"Unsupported: you tried to run the undo function two times in a row.";
inline constexpr char16_t sTextReaderReadingAt[] = u"Reading at:";
inline constexpr char16_t sTextReaderURL[] = u"URL: %s";
inline constexpr char16_t sTextReaderPosition[] = u"Line: %d\r\nChar: %d\r\nPosition in source stub: %d\r\nSource stub:\r\n%s";

// The bounds that keep hostile documents from exhausting memory or time.
inline constexpr char16_t sXmlNestingTooDeep[] = u"The elements are nested deeper than %d levels.";
// The limit is an argument, so the message follows the constant when that changes.
inline constexpr char16_t sXmlNameTooLong[] = u"A name is longer than %d characters.";
inline constexpr char16_t sXmlValueTooLong[] = u"A text or value is longer than %d characters.";
// Entity name first, then the limit.
inline constexpr char16_t sXmlEntityValueTooLong[] = u"The value of the entity \"%s\" is longer than %d characters.";
inline constexpr char16_t sXmlEntityExpansionTooLarge[] = u"The entity references of the document expand to more than %d characters.";
inline constexpr char16_t sXmlDeclarationTooLong[] = u"The XML declaration is longer than %d characters.";
// Nodes first, then characters: both are numbers, so swapped arguments would go unnoticed.
inline constexpr char16_t sXmlReadTooLarge[] = u"An element read as a whole holds more than %d nodes or %d characters.";
inline constexpr char16_t sXmlUnterminatedComment[] = u"The document ends inside a comment.";
inline constexpr char16_t sXmlUnterminatedCData[] = u"The document ends inside a CDATA section.";
inline constexpr char16_t sXmlUnterminatedDocType[] = u"The document ends inside the document type declaration.";
inline constexpr char16_t sXmlUnterminatedProcessingInstruction[] = u"The document ends inside a processing instruction.";
