/*
 * Renders a group of worked steps as Markdown or as JSON, both built on the same heading and the
 * same joined formula line. MarkdownSteps writes straight to its sink, so Start has to come before
 * the first Add for the title to head the output.
 */
#include "console/steps_markdown.h"

#include "console/console_texts.h"
#include "console/json_text.h"

namespace toecalc {

namespace {


// formula = substituted = value, leaving out the parts a step has not.
std::string Chain(const Step& step) {
  // A step with formula "Z = a", nothing substituted and value "5" gives "Z = a = 5"; a
  // caption-only step gives an empty text.
  std::string tex;
  for (const std::string* part : {&step.formula, &step.substituted, &step.value}) {
    if (part->empty()) continue;
    if (!tex.empty()) tex += " = ";
    tex += *part;
  }
  return tex;
}

}  // namespace

std::string StepsHeading(const StepGroup& group) {
  return std::string(console_texts::kStepsOperation) + std::to_string(group.operation) + ": " +
         group.quantity;
}

std::string StepsMarkdown(const StepGroup& group) {
  std::string text = "\n## " + StepsHeading(group) + "\n";
  for (const Step& step : group.steps) {
    if (!step.caption.empty()) text += "\n" + step.caption + "\n";
    const std::string tex = Chain(step);
    // An empty chain is skipped, so a note does not leave an empty math block behind.
    if (!tex.empty()) text += "\n$$" + tex + "$$\n";
  }
  return text;
}

std::string StepsJson(const StepGroup& group) {
  std::string json = "{\"operation\":" + std::to_string(group.operation) +
                     ",\"quantity\":" + JsonString(group.quantity) +
                     ",\"heading\":" + JsonString(StepsHeading(group)) + ",\"steps\":[";
  bool first = true;
  for (const Step& step : group.steps) {
    // The comma goes before each step but the first, which keeps the array valid for no steps or
    // one.
    if (!first) json += ',';
    first = false;
    json += "{\"caption\":" + JsonString(step.caption) +
            ",\"formula\":" + JsonString(step.formula) +
            ",\"substituted\":" + JsonString(step.substituted) +
            ",\"value\":" + JsonString(step.value) + ",\"tex\":" + JsonString(Chain(step)) + '}';
  }
  return json + "]}";
}

void MarkdownSteps::Start() { out_.Write(console_texts::kStepsTitle); }

void MarkdownSteps::Add(const StepGroup& group) { out_.Write(StepsMarkdown(group)); }

}  // namespace toecalc
