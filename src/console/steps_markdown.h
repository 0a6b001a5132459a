// The steps as Markdown with LaTeX math: what --steps writes. A title at
// Start, then a heading for each result in the order shown, its steps below
// it; UTF-8, "\n" line ends. Converts with pandoc --mathml.
#pragma once

#include <string>

#include "console/steps.h"
#include "console/transcript.h"

namespace toecalc {

// The heading of a result's steps: "Операция 1: F".
std::string StepsHeading(const StepGroup& group);

std::string StepsMarkdown(const StepGroup& group);

// The steps as a JSON object for the page: {"operation", "quantity",
// "heading", "steps": [{"caption", "formula", "substituted", "value", "tex"}]}, where
// "tex" is the whole formula line as the Markdown writes it.
std::string StepsJson(const StepGroup& group);

// A failed write throws OutputFailed, as for the transcript.
class MarkdownSteps : public StepSink {
 public:
  explicit MarkdownSteps(ByteSink& out) : out_(out) {}
  void Start();
  void Add(const StepGroup& group) override;

 private:
  ByteSink& out_;
};

}  // namespace toecalc
