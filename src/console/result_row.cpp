/*
 * Collects a result row piece by piece, then turns the same pieces into console print calls or
 * into the texts of a record. The builder methods append a piece and return the row, so calls
 * chain; InRecordOnly and LineEnd alter the piece added last. Print skips record-only pieces,
 * while the record's texts take every piece of the wanted part, printed or not. Pieces hold string
 * views, so the characters passed in must outlive the row.
 */
#include "console/result_row.h"

#include <algorithm>

#include "console/trimmed.h"
#include "numbers/formats.h"

namespace toecalc {

namespace {

// A piece as the screen shows it.
std::string Shown(const RowPiece& piece) {
  switch (piece.kind) {
    case PieceKind::kPicture: return PictureFormat(piece.text, piece.value);
    case PieceKind::kFree: return FreeFormat(piece.value);
    case PieceKind::kText: break;
  }
  return std::string(piece.text);
}

std::string PartText(const std::vector<RowPiece>& pieces, RowPart part) {
  std::string text;
  for (const RowPiece& piece : pieces) {
    if (piece.part == part) text += Shown(piece);
  }
  return text;
}

}  // namespace

ResultRow& ResultRow::Add(RowPiece piece) {
  pieces_.push_back(piece);
  return *this;
}

ResultRow& ResultRow::Text(RowPart part, std::string_view text) {
  return Add({.part = part, .kind = PieceKind::kText, .text = text});
}

ResultRow& ResultRow::Joined(RowPart part, std::string_view text) {
  return Add({.part = part, .kind = PieceKind::kText, .text = text, .joined = true});
}

ResultRow& ResultRow::Picture(RowPart part, std::string_view picture, float value) {
  return Add({.part = part, .kind = PieceKind::kPicture, .text = picture, .value = value});
}

ResultRow& ResultRow::Free(RowPart part, float value) {
  return Add({.part = part, .kind = PieceKind::kFree, .text = {}, .value = value});
}

ResultRow& ResultRow::InRecordOnly() {
  // Needs a piece already added: back() on an empty vector is undefined.
  pieces_.back().printed = false;
  return *this;
}

ResultRow& ResultRow::LineEnd() {
  pieces_.back().line_end = true;
  return *this;
}

void ResultRow::Print(Console& con) const {
  // Filtering first makes "last" mean the last printed piece, so a record-only piece at the end
  // cannot take the closing line end with it.
  std::vector<const RowPiece*> shown;
  for (const RowPiece& piece : pieces_) {
    if (piece.printed) shown.push_back(&piece);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const RowPiece& piece = *shown[i];
    if (piece.kind != PieceKind::kText) {
      const bool end = piece.line_end || i + 1 == shown.size();
      if (piece.kind == PieceKind::kPicture) {
        con.PrintPicture(piece.text, piece.value, end);
      } else {
        con.PrintFree(piece.value, end);
      }
      continue;
    }
    // A text and the texts joined to it are one item.
    std::string item(piece.text);
    while (i + 1 < shown.size() && shown[i + 1]->joined) item += shown[++i]->text;
    // The loop above has moved i to the last joined text, so it is that piece's line_end that
    // counts here.
    con.PrintText(item, shown[i]->line_end || i + 1 == shown.size());
  }
}

std::string ResultRow::Quantity() const {
  std::string name = PartText(pieces_, RowPart::kLabel);
  // Blanks go first so that a closing "=" is the last character: "X(3) = " becomes "X(3)=", then
  // "X(3)".
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  if (name.ends_with('=')) name.pop_back();
  return name;
}

std::string ResultRow::FormText(RowPart part) const { return Trimmed(PartText(pieces_, part)); }

ResultRecord ResultRow::Record(ResultRecord numbers) const {
  numbers.quantity = Quantity();
  numbers.algebraic = FormText(RowPart::kAlgebraic);
  numbers.exponential = FormText(RowPart::kExponential);
  return numbers;
}

void PrintAndHand(Console& con, const ResultRow& row, ResultRecord numbers) {
  row.Print(con);
  con.Result(row.Record(std::move(numbers)));
}

}  // namespace toecalc
