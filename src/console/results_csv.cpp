/*
 * Turns a result record into a CSV row or a JSON object, which carries that same row as its csv
 * text. A missing optional value becomes an empty field in CSV and null in JSON. An operand gives
 * an empty row, yet still gets a full JSON object with its flag set.
 */
#include "console/results_csv.h"

#include <cstdio>

#include "console/json_text.h"

namespace toecalc {

namespace {

std::string Number(float value) {
  // A long case such as -1.17549435e-38 takes 15 characters, so 32 leave ample room.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string OptionalNumber(const std::optional<float>& value, std::string_view absent) {
  return value ? Number(*value) : std::string(absent);
}

// RFC 4180: a field holding a comma, a quote or a line end is quoted, its
// quotes doubled.
std::string CsvField(std::string_view text) {
  // Plain text passes unchanged, while X,"a" becomes "X,""a""".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

}  // namespace

std::string CsvRow(const ResultRecord& r) {
  if (r.operand) return {};
  return std::to_string(r.operation) + ',' + CsvField(r.quantity) + ',' + Number(r.re) + ',' +
         OptionalNumber(r.im, "") + ',' + OptionalNumber(r.modulus, "") + ',' +
         OptionalNumber(r.angle_deg, "") + '\n';
}

std::string ResultJson(const ResultRecord& r) {
  return "{\"operation\":" + std::to_string(r.operation) +
         ",\"quantity\":" + JsonString(r.quantity) + ",\"re\":" + Number(r.re) +
         ",\"im\":" + OptionalNumber(r.im, "null") +
         ",\"modulus\":" + OptionalNumber(r.modulus, "null") +
         ",\"angle_deg\":" + OptionalNumber(r.angle_deg, "null") +
         ",\"algebraic\":" + JsonString(r.algebraic) +
         ",\"exponential\":" + JsonString(r.exponential) +
         ",\"operand\":" + (r.operand ? "true" : "false") + ",\"csv\":" + JsonString(CsvRow(r)) +
         '}';
}

void CsvResults::Add(const ResultRecord& record) {
  // Returning here keeps an operand from reaching the sink as an empty write.
  if (record.operand) return;
  out_.Write(CsvRow(record));
}

}  // namespace toecalc
