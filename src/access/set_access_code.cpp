#include "access/set_access_code.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "access/access_code.h"
#include "access/access_hash.h"
#include "access/access_setting.h"
#include "access/config_file.h"
#include "access/hidden_read.h"

namespace toecalc {
namespace {

const char* ProblemMessage(CodeProblem problem) {
  switch (problem) {
    case CodeProblem::kNotUtf8:
      return "toecalc: код доступа - не текст в кодировке UTF-8\n";
    case CodeProblem::kUntypable:
      return "toecalc: в коде доступа есть знак, который не набрать одной клавишей "
             "(например, комбинируемый)\n";
    case CodeProblem::kInvisible:
      return "toecalc: в коде доступа есть невидимый знак: код состоит только из видимых "
             "знаков (не управляющих, не служебных, не пробелов кроме обычного, не U+FFFD)\n";
    case CodeProblem::kBlankAtEnd:
      return "toecalc: код доступа не может начинаться или кончаться пробелом\n";
    case CodeProblem::kLength:
    case CodeProblem::kNone:
      break;
  }
  return "toecalc: код доступа должен состоять ровно из трёх символов\n";
}

// The user's configuration as it is now, to keep its other lines; false
// (with a message) when it is there but cannot be used, or when it, or the
// directory it would go into, is open to other users.
bool ReadUserConfig(const std::string& path, std::string& text, std::ostream& err) {
  if (path.empty()) {
    err << "toecalc: не найден домашний каталог для файла настроек\n";
    return false;
  }
  ConfigText file = ReadConfigFile(path);
  if (file.status == ConfigText::Status::kUntrusted) {
    err << "toecalc: " << file.problem << ", код доступа не изменён; исправьте: " << file.fix
        << '\n';
    return false;
  }
  std::string problem = file.status == ConfigText::Status::kUnusable
                            ? file.problem
                            : ConfigKeyProblem(file.text);
  if (!problem.empty()) {
    err << "toecalc: файл настроек " << path << " задан неверно (" << problem
        << "), код доступа не изменён\n";
    return false;
  }
  text = std::move(file.text);
  return true;
}

// The code typed is refused at once when the lock could never take it,
// before it is asked for again.
bool Refused(std::string& code, std::ostream& err) {
  const CodeProblem problem = CheckCode(code);
  if (problem == CodeProblem::kNone) return false;
  Wipe(code);
  err << ProblemMessage(problem);
  return true;
}

// Hashes the code (and wipes it) and writes the hash into the configuration.
int StoreCode(std::string& code, const std::string& path, const std::string& config,
              std::ostream& out, std::ostream& err) {
  if (Refused(code, err)) return 1;
  std::string hash;
  const bool hashed = HashNewCode(code, hash);
  Wipe(code);
  if (!hashed) {
    err << "toecalc: не хватает памяти для хеширования кода\n";
    return 1;
  }
  std::string error;
  if (!ReplaceConfigFile(path, WithHashLine(config, hash), error)) {
    err << "toecalc: " << error << '\n';
    return 1;
  }
  out << "Код доступа сохранён в " << path << '\n';
  return 0;
}

int NotTyped(std::ostream& err, const CodeLineRead& read) {
  switch (read.result) {
    case LineRead::kTooLong:
      err << ProblemMessage(CodeProblem::kLength);
      break;
    case LineRead::kFailed:
      err << "toecalc: ошибка чтения стандартного ввода: " << std::strerror(read.error) << '\n';
      break;
    case LineRead::kRefused:
      break;  // said already
    case LineRead::kLine:
    case LineRead::kEnded:
      err << "toecalc: код доступа не введён\n";
      break;
  }
  return 1;
}

// The user's file first (nobody should type a code for nothing), then the
// code from `read`, then its hash into the file.
template <typename ReadCode>
int SetAccessCodeWith(ReadCode read, std::ostream& out, std::ostream& err) {
  const std::string path = UserConfigPath();
  std::string config;
  if (!ReadUserConfig(path, config, err)) return 1;
  std::string code;
  if (const CodeLineRead r = read(code); r.result != LineRead::kLine) {
    Wipe(code);
    return NotTyped(err, r);
  }
  return StoreCode(code, path, config, out, err);
}

// At a terminal: twice, hidden; a code the lock could never take is refused
// before it is asked for again.
CodeLineRead ReadCodeTwiceHidden(std::string& code) {
  std::string second;
  CodeLineRead r = ReadHiddenLine(STDIN_FILENO, "Новый код доступа (3 символа): ", code);
  if (r.result == LineRead::kLine && Refused(code, std::cerr)) return {LineRead::kRefused};
  if (r.result == LineRead::kLine) {
    r = ReadHiddenLine(STDIN_FILENO, "Повторите код доступа: ", second);
  }
  const bool same = r.result == LineRead::kLine && code == second;
  Wipe(second);
  if (r.result != LineRead::kLine || same) return r;
  Wipe(code);
  std::cerr << "toecalc: коды не совпадают, код доступа не изменён\n";
  return {LineRead::kRefused};
}

}  // namespace

int SetAccessCode(std::istream& in, std::ostream& out, std::ostream& err) {
  return SetAccessCodeWith([&](std::string& code) { return CodeLineRead{ReadCodeLine(in, code)}; },
                           out, err);
}

int SetAccessCodeCommand() {
  const int status =
      isatty(STDIN_FILENO) == 1
          ? SetAccessCodeWith(ReadCodeTwiceHidden, std::cout, std::cerr)
          : SetAccessCodeWith([](std::string& code) { return ReadCodeLine(STDIN_FILENO, code); },
                              std::cout, std::cerr);
  // A confirmation that cannot be written is a failure too, with its cause.
  errno = 0;
  if (std::cout.flush()) return status;
  std::cerr << "toecalc: не удалось записать подтверждение: "
            << (errno != 0 ? std::strerror(errno) : "ошибка вывода") << '\n';
  return 1;
}

}  // namespace toecalc
