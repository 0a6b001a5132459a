#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "access/access_setting.h"
#include "access/config_file.h"
#include "access/set_access_code.h"
#include "console/console.h"
#include "console/results_csv.h"
#include "console/steps_markdown.h"
#include "os/fd_io.h"
#include "os/same_file.h"
#include "frontends/stream_frontend.h"
#include "os/ending_signals.h"
#ifdef __EMSCRIPTEN__
#include "frontends/web_frontend.h"
#else
#include "frontends/terminal_frontend.h"
#endif
#include "console/transcript.h"
#include "app/program.h"

#ifndef TOECALC_VERSION
#define TOECALC_VERSION "unknown"
#endif

namespace {

// Exit statuses from sysexits.h. EX_USAGE for a wrong command line: 2
// already means that the input of a stream-mode run ran out.
constexpr int kUsageError = 64;
constexpr int kCannotCreate = 73;  // EX_CANTCREAT: the --transcript, --results or --steps file
[[maybe_unused]] constexpr int kConfigError = 78;   // EX_CONFIG: a terminal that cannot show the screen

// How the messages name the outputs: "нельзя создать файл протокола F",
// "ошибка записи протокола F", "файл протокола F и ...".
constexpr const char kStandardOutput[] = "стандартного вывода";
constexpr const char kTranscriptWord[] = "протокола";
constexpr const char kResultsWord[] = "результатов";
constexpr const char kStepsWord[] = "хода решения";
std::string OutputName(const char* word, const std::optional<std::string>& path) {
  return path ? std::string(word) + " " + *path : std::string();
}

constexpr const char kUsage[] =
    "toecalc [--transcript ФАЙЛ] [--results ФАЙЛ] [--steps ФАЙЛ] | --help | --version | "
    "--set-access-code";

void PrintHelp() {
  std::printf(
      "Использование: %s\n"
      "\n"
      "Учебный калькулятор для расчета линейных электрических цепей:\n"
      "комплексные числа, системы уравнений, гиперболические функции и функции\n"
      "Бесселя комплексного аргумента, преобразования схем.\n"
      "\n"
      "Без аргументов программа запускается: в терминале (не меньше 80x30, UTF-8,\n"
      "TERM - настоящий тип терминала) на весь экран; если ввод или вывод\n"
      "перенаправлен - в потоковом режиме: каждая строка стандартного ввода -\n"
      "одна введенная строка, в стандартный вывод идет протокол экрана.\n"
      "\n"
      "  --transcript ФАЙЛ  записывать в ФАЙЛ протокол экрана, как в потоковом\n"
      "                     режиме (файл создается или перезаписывается)\n"
      "  --results ФАЙЛ     записывать в ФАЙЛ результаты в формате CSV по мере\n"
      "                     их вывода: operation,quantity,re,im,modulus,angle_deg\n"
      "                     (файл создается или перезаписывается)\n"
      "  --steps ФАЙЛ       записывать в ФАЙЛ ход решения: по разделу на каждый\n"
      "                     результат, формулы, подставленные значения и\n"
      "                     промежуточные результаты (Markdown с формулами LaTeX;\n"
      "                     файл создается или перезаписывается). Страница или\n"
      "                     документ для отчета: pandoc --mathml ФАЙЛ -o отчет.html\n"
      "                     или pandoc ФАЙЛ -o отчет.docx\n"
      "  -h, --help         эта справка\n"
      "  -V, --version      название и версия программы\n"
      "  --set-access-code  задать код доступа к операции 7\n"
      "\n"
      "Код завершения: 0 - нормальное окончание, 1 - аварийный останов,\n"
      "2 - ввод кончился раньше времени, 130 - прерывание (Ctrl+C),\n"
      "128+N - сигнал N, 64 - неверный аргумент или два вывода в один файл,\n"
      "73 - нельзя создать ФАЙЛ, 74 - ошибка записи или чтения,\n"
      "78 - терминал не может показать экран.\n"
      "Подробнее: man toecalc\n",
      kUsage);
}

// --help and --version: a failed write is a failure too.
int FinishPrinting() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  return toecalc::ReportOutputFailed(errno, kStandardOutput);
}

// A standard descriptor that came closed gets /dev/null opened read-only in
// its place: no file opened later takes its number, and a write to a closed
// standard output still fails (EBADF) as it should.
void HoldClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = open("/dev/null", O_RDONLY);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
}

// The files a run writes besides the screen.
struct RunFiles {
  std::optional<std::string> transcript;  // --transcript
  std::optional<std::string> results;     // --results
  std::optional<std::string> steps;       // --steps
};

// One output of a run as the refusal names it, and the file it leads to.
struct NamedFile {
  std::string words;
  toecalc::FileIdentity identity;
};

int RefusedFiles(const std::string& line) {
  std::fprintf(stderr, "toecalc: %s\n", line.c_str());
  return kUsageError;
}

// Two outputs into one file would mix, and an output over the standard
// input would write over the script being read: refused before any file is
// opened, so that every file stays as it was. Standard output is one of the
// outputs: the transcript in stream mode, the screen at a terminal. Returns
// 0 or the status of the refusal.
int RefuseSharedFiles(const RunFiles& files, bool stream_mode) {
  std::vector<NamedFile> outputs;
  for (const auto& [word, path] : {std::pair{kTranscriptWord, &files.transcript},
                                   std::pair{kResultsWord, &files.results},
                                   std::pair{kStepsWord, &files.steps}}) {
    if (*path) outputs.push_back({"файл " + OutputName(word, *path), toecalc::IdentityOfPath(**path)});
  }
  // Standard output is the transcript in stream mode, the screen otherwise.
  outputs.push_back({stream_mode ? "стандартный вывод" : "экран терминала",
                     toecalc::IdentityOfDescriptor(STDOUT_FILENO)});
  const toecalc::FileIdentity input = toecalc::IdentityOfDescriptor(STDIN_FILENO);
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const NamedFile& out = outputs[i];
    for (std::size_t j = i + 1; j < outputs.size(); ++j) {
      if (toecalc::SameFile(out.identity, outputs[j].identity)) {
        return RefusedFiles(out.words + " и " + outputs[j].words +
                            " - один и тот же файл; укажите разные файлы");
      }
    }
    // A socket as both standard input and output is a connection (inetd,
    // socat), not a file written over.
    const bool input_file = input.type == S_IFREG || input.type == S_IFIFO;
    const bool named = i + 1 < outputs.size();
    if ((named || input_file) && toecalc::SameFile(out.identity, input)) {
      return RefusedFiles(out.words + " - это стандартный ввод программы, он был бы "
                          "перезаписан; укажите другой файл");
    }
  }
  return 0;
}

// The --transcript, --results or --steps file, created or truncated, with the usual
// umask. `what` names the file in the message when it cannot be.
bool OpenOutputFile(const std::optional<std::string>& path, const char* what,
                    toecalc::UniqueFd& file) {
  if (!path) return true;
  file.fd = open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file.fd >= 0) return true;
  std::fprintf(stderr, "toecalc: нельзя создать файл %s \"%s\": %s\n", what, path->c_str(),
               std::strerror(errno));
  return false;
}

// The --results and --steps files: their rows and steps written as the
// results are shown, each at once, so that a fault stop or a signal keeps
// every one shown so far.
class ResultsFile {
 public:
  bool Open(const RunFiles& files) {
    if (!OpenOutputFile(files.results, kResultsWord, file_)) return false;
    if (!OpenOutputFile(files.steps, kStepsWord, steps_file_)) return false;
    if (file_.fd >= 0) {
      csv_.emplace(out_.emplace(file_.fd, true, OutputName(kResultsWord, files.results)));
    }
    if (steps_file_.fd >= 0) {
      steps_.emplace(steps_out_.emplace(steps_file_.fd, true, OutputName(kStepsWord, files.steps)));
    }
    return true;
  }
  // The whole program in `con`, guarded, with the rows and steps going to
  // their files; their headers come first, inside the run (a failed write
  // ends it as any other).
  int RunProgram(toecalc::Console& con, const toecalc::AccessSetting& access_code) {
    if (csv_) con.SetResultSink(&*csv_);
    if (steps_) con.SetStepSink(&*steps_);
    return toecalc::RunGuarded(con, [&] {
      if (csv_) csv_->Start();
      if (steps_) steps_->Start();
      toecalc::RunProgram(con, access_code);
    });
  }

 private:
  toecalc::UniqueFd file_;
  std::optional<toecalc::FdSink> out_;
  std::optional<toecalc::CsvResults> csv_;
  toecalc::UniqueFd steps_file_;
  std::optional<toecalc::FdSink> steps_out_;
  std::optional<toecalc::MarkdownSteps> steps_;
};

int RunStreamMode(const RunFiles& files,
                  const toecalc::AccessSetting& access_code) {
  if (const int refused = RefuseSharedFiles(files, true); refused != 0) return refused;
  toecalc::UniqueFd file;
  if (!OpenOutputFile(files.transcript, kTranscriptWord, file)) return kCannotCreate;
  ResultsFile results;
  if (!results.Open(files)) return kCannotCreate;
  const toecalc::EndingSignalCatch signals(toecalc::SignalEnding::kInOrder);
  toecalc::FdSource in(STDIN_FILENO);
  toecalc::FdSink out(STDOUT_FILENO, false, kStandardOutput);
  toecalc::FdSink copy(file.fd, true, OutputName(kTranscriptWord, files.transcript));
  toecalc::TeeSink both({&out, &copy});
  toecalc::StreamFrontend frontend(in, file.fd >= 0 ? static_cast<toecalc::ByteSink&>(both) : out);
  toecalc::Console con(frontend);
  return results.RunProgram(con, access_code);
}

#ifdef __EMSCRIPTEN__
// The WebAssembly build in the page: its own front end.
int RunPageMode(const toecalc::AccessSetting& access_code) {
  toecalc::WebFrontend page;
  toecalc::Console con(page);
  const int status =
      toecalc::RunGuarded(con, [&] { toecalc::RunProgram(con, access_code); });
  page.RunEnded(status);
  return status;
}

// Under Node.js the same build runs in stream mode.
int Run(const RunFiles& files,
        const toecalc::AccessSetting& access_code) {
  if (toecalc::InWebPage()) return RunPageMode(access_code);
  return RunStreamMode(files, access_code);
}
#else
int RunTerminalMode(const RunFiles& files,
                    const toecalc::AccessSetting& access_code) {
  // Nothing goes to the terminal before it is known to be able to show the screen.
  if (const std::string problem = toecalc::TerminalTypeProblem(); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return kConfigError;
  }
  if (const int refused = RefuseSharedFiles(files, false); refused != 0) return refused;
  toecalc::UniqueFd file;
  if (!OpenOutputFile(files.transcript, kTranscriptWord, file)) return kCannotCreate;
  ResultsFile results;
  if (!results.Open(files)) return kCannotCreate;
  std::unique_ptr<toecalc::Frontend> terminal = toecalc::OpenTerminalFrontend();
  if (!terminal) {
    std::fprintf(stderr, "toecalc: терминал не удалось подготовить к работе на весь экран\n");
    return kConfigError;
  }
  toecalc::Console con(*terminal);
  toecalc::FdSink sink(file.fd, true, OutputName(kTranscriptWord, files.transcript));
  toecalc::Transcript transcript(sink);
  if (file.fd >= 0) con.screen().SetSink(&transcript);
  return results.RunProgram(con, access_code);
}

// Stream mode is chosen by redirection only.
int Run(const RunFiles& files,
        const toecalc::AccessSetting& access_code) {
  if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {
    return RunTerminalMode(files, access_code);
  }
  return RunStreamMode(files, access_code);
}
#endif

// A run may hold the access code, typed or given, and a hash verification:
// no core dump, and no other process of the user reading its memory.
void KeepSecretsOutOfDumps() {
#ifdef __linux__
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}

int UsageError(const char* wrong) {
  std::fprintf(stderr, "toecalc: неверный аргумент \"%s\"; использование: %s\n", wrong, kUsage);
  return kUsageError;
}

bool IsRunFileOption(std::string_view arg) {
  for (std::string_view option : {"--transcript", "--results", "--steps"}) {
    if (arg == option || (arg.starts_with(option) && arg.substr(option.size()).starts_with('=')))
      return true;
  }
  return false;
}

// --transcript FILE, --results FILE and --steps FILE (or OPTION=FILE), each
// at most once, in any order. Returns 0, or the status of the usage error it reported.
int ParseRunFiles(int argc, char** argv, RunFiles& files) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!IsRunFileOption(arg)) return UsageError(argv[i]);
    std::optional<std::string>& slot = arg.starts_with("--results") ? files.results
                                       : arg.starts_with("--steps") ? files.steps
                                                                    : files.transcript;
    if (slot) return UsageError(argv[i]);  // given twice
    const std::size_t eq = arg.find('=');
    if (eq != std::string_view::npos) {
      if (eq + 1 == arg.size()) return UsageError(argv[i]);
      slot = std::string(arg.substr(eq + 1));
    } else if (i + 1 < argc) {
      slot = std::string(argv[++i]);
    } else {
      std::fprintf(stderr, "toecalc: после %s нужно имя файла; использование: %s\n", argv[i],
                   kUsage);
      return kUsageError;
    }
  }
  return 0;
}

}  // namespace

#ifdef __EMSCRIPTEN__
extern "C" char** environ;
#endif

int main(int argc, char** argv, char** envp) {
#ifdef __EMSCRIPTEN__
  // The WebAssembly runtime passes main no environment; environ holds it.
  envp = environ;
#endif
  HoldClosedStandardDescriptors();
  KeepSecretsOutOfDumps();
#ifndef __EMSCRIPTEN__
  // A --set-access-code killed between naming its copy and renaming it
  // left a copy of a hash: whatever this run is, it goes.
  toecalc::RemoveLeftoverCopies(toecalc::UserConfigPath());
#endif
  const toecalc::AccessSetting access_code = toecalc::TakeAccessCodeFromEnvironment(envp);
  const std::string_view arg = argc > 1 ? argv[1] : "";
  if (argc == 1 || IsRunFileOption(arg)) {
    RunFiles files;
    if (const int status = ParseRunFiles(argc, argv, files); status != 0) return status;
    return Run(files, access_code);
  }
  // The commands besides a run end at once on a signal (a hidden read gives
  // the terminal its modes back first), and a reader that has gone is a
  // write error of theirs, not a death by SIGPIPE.
  const toecalc::EndingSignalCatch signals(toecalc::SignalEnding::kAtOnce);
  if (argc == 2 && arg == "--set-access-code") return toecalc::SetAccessCodeCommand();
  // The short spellings users try first.
  const bool help = arg == "--help" || arg == "-h";
  const bool version = arg == "--version" || arg == "-V";
  if (argc == 2 && help) {
    PrintHelp();
    return FinishPrinting();
  }
  if (argc == 2 && version) {
    std::printf("toecalc %s\n", TOECALC_VERSION);
    return FinishPrinting();
  }
  // Name the first argument that is wrong: an unknown one, or the one after
  // an option that takes nothing more.
  const bool known = help || version || arg == "--set-access-code";
  if (arg == "--set-access-code") {
    // What follows it may well be the new code itself: never repeat it.
    std::fprintf(stderr, "toecalc: --set-access-code читает код со стандартного ввода; "
                 "использование: %s\n", kUsage);
    return kUsageError;
  }
  return UsageError(known ? argv[2] : argv[1]);
}
