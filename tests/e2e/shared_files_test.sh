#!/usr/bin/env bash
# Outputs that lead to one file are refused before anything is written:
# --transcript and --results naming the same file (also through a link or a
# dangling link, or another spelling of a name not there yet), an output that
# is the standard input, and in stream mode an output that is standard output
# or standard output appended to the input. One stderr line naming the file,
# status 64, every file as it was. The null device may take any number.
# Usage: shared_files_test.sh /path/to/toecalc
set -u
bin=${1:?usage: shared_files_test.sh path/to/toecalc}
fail() { echo "FAIL: $*" >&2; exit 1; }
# The web build's tests run these scripts against its Node.js wrapper too,
# whose descriptors are Node.js's own.
if [ "$(head -c 4 "$bin")" != $'\x7fELF' ]; then echo "SKIP: not the native program"; exit 77; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

while IFS='|' read -r name cmd line; do
  rm -rf ./*
  printf '\n1\n2\n3\n4\n1\n\n' >v.txt
  printf 'old\n' >same.txt
  ln -s same.txt link
  ln -s new.txt dangling
  mkdir sub
  state() { stat -c '%n %s %.9Y' v.txt same.txt; cat v.txt same.txt; ls | grep -vx err; }
  before=$(state)
  eval "\"\$bin\" $cmd" >/dev/null 2>err
  status=$?
  [ "$status" -eq 64 ] || fail "$name: status $status, want 64"
  [ "$(cat err)" = "toecalc: $line" ] || fail "$name: stderr: $(cat err)"
  [ "$(state)" = "$before" ] ||
    fail "$name: a file was touched"
done <<'CASES'
same name|--transcript same.txt --results same.txt <v.txt|файл протокола same.txt и файл результатов same.txt - один и тот же файл; укажите разные файлы
through a link|--results link --transcript ./same.txt <v.txt|файл протокола ./same.txt и файл результатов link - один и тот же файл; укажите разные файлы
not there yet|--transcript new.txt --results sub/../new.txt <v.txt|файл протокола new.txt и файл результатов sub/../new.txt - один и тот же файл; укажите разные файлы
dangling link|--transcript dangling --results new.txt <v.txt|файл протокола dangling и файл результатов new.txt - один и тот же файл; укажите разные файлы
transcript is the input|--transcript v.txt <v.txt|файл протокола v.txt - это стандартный ввод программы, он был бы перезаписан; укажите другой файл
results is the input|--results v.txt <v.txt|файл результатов v.txt - это стандартный ввод программы, он был бы перезаписан; укажите другой файл
steps and results|--results same.txt --steps link <v.txt|файл результатов same.txt и файл хода решения link - один и тот же файл; укажите разные файлы
steps is the input|--steps v.txt <v.txt|файл хода решения v.txt - это стандартный ввод программы, он был бы перезаписан; укажите другой файл
transcript is stdout|--transcript same.txt <v.txt >>same.txt|файл протокола same.txt и стандартный вывод - один и тот же файл; укажите разные файлы
stdout appended to the input|<v.txt >>v.txt|стандартный вывод - это стандартный ввод программы, он был бы перезаписан; укажите другой файл
CASES

# The null device twice over is no conflict, and different files run as ever.
printf '\n1\n2\n3\n4\n1\n\n' >v.txt
"$bin" --transcript /dev/null --results /dev/null <v.txt >/dev/null ||
  fail "/dev/null as both outputs was refused"
"$bin" --transcript t.txt --results r.csv <v.txt >out.txt || fail "different files were refused"
cmp -s t.txt out.txt || fail "the transcript differs from standard output"
echo PASS
