// A result row as data: its pieces (texts, pictures with their values, free
// numbers), each tagged with the part of the row it belongs to. The same
// pieces print the row through the console and give the record's texts, so
// the screen and the --results file or the page's table cannot drift apart;
// kept as data, they can be shown again in another layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/result_record.h"

namespace toecalc {

// The part of a row a piece belongs to.
enum class RowPart {
  kLabel,        // names the result: its blanks dropped it is the record's quantity
  kAlgebraic,    // re + j im
  kExponential,  // modulus and angle
  kLayout,       // screen only: joiners such as " = ", units, headings
};

enum class PieceKind {
  kText,     // printed with PrintText
  kPicture,  // a value under a picture, printed with PrintPicture
  kFree,     // a value in the free format, printed with PrintFree
};

struct RowPiece {
  RowPart part = RowPart::kLayout;
  PieceKind kind = PieceKind::kText;
  std::string_view text;  // the text, or the picture
  float value = 0;
  // Printed in one PrintText with the text before it (a joiner that spans
  // two parts, such as ") = j"), so that the line-fitting rule sees one item.
  bool joined = false;
  // In the record only: a joiner the record writes where the screen shows
  // the parts on two rows, or a name the screen does not show.
  bool printed = true;
  bool line_end = false;  // the screen row ends after this piece
};

class ResultRow {
 public:
  ResultRow& Text(RowPart part, std::string_view text);
  // Printed in the same item as the text before it.
  ResultRow& Joined(RowPart part, std::string_view text);
  ResultRow& Picture(RowPart part, std::string_view picture, float value);
  ResultRow& Free(RowPart part, float value);
  // The last piece is in the record only: the screen does not show it.
  ResultRow& InRecordOnly();
  // The screen row ends after the last piece (a result may span two rows of
  // the screen; the last printed piece always ends one).
  ResultRow& LineEnd();

  ResultRow& Label(std::string_view text) { return Text(RowPart::kLabel, text); }
  ResultRow& Layout(std::string_view text) { return Text(RowPart::kLayout, text); }

  const std::vector<RowPiece>& pieces() const { return pieces_; }

  // Prints every printed piece with the console's calls, the last one
  // ending the row.
  void Print(Console& con) const;

  // The record's texts: the label without blanks (and without a trailing
  // "="), and each form's pieces as printed, trimmed.
  std::string Quantity() const;
  std::string FormText(RowPart part) const;

  // `numbers` (operation and values) with the row's quantity and texts.
  ResultRecord Record(ResultRecord numbers) const;

 private:
  ResultRow& Add(RowPiece piece);

  std::vector<RowPiece> pieces_;
};

// Prints the row and hands its record (the numbers given, the texts from
// the row) to the console.
void PrintAndHand(Console& con, const ResultRow& row, ResultRecord numbers);

}  // namespace toecalc
