#!/usr/bin/env python3
"""Holds a source tree to the layers written in its layers.txt.

    check-layers.py [--layers FILE] [TREE]   report every break; exit 1 if any
    check-layers.py --tests TESTS [TREE]     the same, and TESTS mirrors TREE
    check-layers.py --draw [TREE]            print the layers' part of README.md
    check-layers.py --write-readme [TREE]    put it into TREE/README.md

TREE is src/ unless given; FILE is TREE/layers.txt unless given. A break is
an #include the layers do not allow (quoted or <...>), a ".." in an include,
a cycle between folders, a folder whose CMake links differ from what its
files include, a folder the layers do not name, or a README.md whose
picture is not the one drawn from the layers.

TESTS holds a folder per folder of TREE, whose files include what that
folder may include, the test framework, and those of the helpers in
TESTS/support/ whose own includes the folder may include too; beside them
only the folders of TEST_HELPERS.
"""
import argparse
import configparser
import dataclasses
import pathlib
import re
import sys

SOURCES = {".h", ".cpp", ".inc"}
README_BEGIN = "<!-- The layers, drawn from layers.txt by scripts/check-layers.py --write-readme -->"
README_END = "<!-- end of the layers -->"

# The C++20 standard library and the C library it takes in (both spellings).
C_LIBRARY = """assert complex ctype errno fenv float inttypes limits locale math setjmp
    signal stdarg stddef stdint stdio stdlib string tgmath time uchar wchar wctype""".split()
STANDARD = set("""algorithm any array atomic barrier bit bitset charconv chrono codecvt
    compare complex concepts condition_variable coroutine deque exception execution
    filesystem format forward_list fstream functional future initializer_list iomanip
    ios iosfwd iostream istream iterator latch limits list locale map memory
    memory_resource mutex new numbers numeric optional ostream queue random ranges
    ratio regex scoped_allocator semaphore set shared_mutex source_location span
    sstream stack stdexcept stop_token streambuf string string_view syncstream
    system_error thread tuple type_traits typeindex typeinfo unordered_map
    unordered_set utility valarray variant vector version""".split())
STANDARD |= {"c" + name for name in C_LIBRARY} | {name + ".h" for name in C_LIBRARY}
# The system's own headers: what `posix` in a folder's `outside` allows.
POSIX = set("""dirent.h dlfcn.h fcntl.h grp.h langinfo.h poll.h pthread.h pwd.h sched.h
    semaphore.h spawn.h strings.h syslog.h termios.h unistd.h""".split())
POSIX_FOLDERS = ("sys/", "arpa/", "netinet/", "linux/")

# The folders of tests/ that mirror no folder of src/.
TEST_HELPERS = {"support", "e2e", "layers"}
TEST_FRAMEWORK = ("gtest/", "gmock/")

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]*)[>"]', re.M)
LINK = re.compile(r"target_link_libraries\s*\(([^)]*)\)", re.S)


@dataclasses.dataclass
class Layer:
    name: str
    folders: set  # folders it may include as a whole
    headers: set  # single headers of other folders it may include
    outside: set
    beside: str | None
    about: str


@dataclasses.dataclass
class Include:
    path: str  # of the including file, relative to the tree
    line: int
    quoted: bool
    target: str


def read_layers(path: pathlib.Path) -> dict:
    parser = configparser.ConfigParser(interpolation=None)
    parser.read_string(path.read_text(encoding="utf-8"))
    layers = {}
    for name in parser.sections():
        section = parser[name]
        uses = section.get("uses", "").split()
        layers[name] = Layer(
            name=name,
            folders={u for u in uses if "/" not in u},
            headers={u for u in uses if "/" in u},
            outside=set(section.get("outside", "").split()),
            beside=section.get("beside"),
            about=section.get("about", ""),
        )
    return layers


def layers_breaks(layers: dict, source: str) -> list:
    """What is wrong with the layers themselves: unknown names, a cycle."""
    breaks = []
    for layer in layers.values():
        for used in sorted(layer.folders | {h.split("/")[0] for h in layer.headers}):
            if used not in layers:
                breaks.append(f"{source}: [{layer.name}] uses {used}/, which it does not name")
        if layer.beside and layers.get(layer.beside, layer).beside is not None:
            breaks.append(f"{source}: [{layer.name}] is beside {layer.beside},"
                          " which is no folder with a row of its own")
    graph = {l.name: l.folders | {h.split("/")[0] for h in l.headers} for l in layers.values()}
    breaks += [f"{source}: the uses run in a cycle: {c}" for c in cycles(graph)]
    return breaks


def cycles(graph: dict) -> list:
    """Each cycle of `graph` (folder -> folders), once, as 'a/ -> b/ -> a/'."""
    found, seen = [], set()

    def walk(node, trail):
        if node in trail:
            loop = trail[trail.index(node):]
            key = frozenset(loop)
            if key not in seen:
                seen.add(key)
                start = loop.index(min(loop))
                loop = loop[start:] + loop[:start]
                found.append(" -> ".join(f"{f}/" for f in loop + [loop[0]]))
            return
        for nxt in sorted(graph.get(node, ())):
            if nxt != node:
                walk(nxt, trail + [node])

    for node in sorted(graph):
        walk(node, [])
    return found


def includes_of(tree: pathlib.Path, folder: str) -> list:
    found = []
    for path in sorted((tree / folder).rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            found.append(Include(path=str(path.relative_to(tree)),
                                 line=text.count("\n", 0, match.start()) + 1,
                                 quoted=match.group(1) == '"', target=match.group(2)))
    return found


def include_break(layer: Layer, include: Include, layers: dict) -> str | None:
    """Why `include` in a file of `layer` is not allowed, or None."""
    target = include.target
    head = target.split("/")[0]
    if ".." in target.split("/"):
        return f'no ".." in an include: {target}'
    if not include.quoted:
        if head in layers and "/" in target:
            return f"the program's own headers are included in quotes: <{target}>"
        if target in STANDARD or target in layer.outside:
            return None
        if "posix" in layer.outside and (target in POSIX or target.startswith(POSIX_FOLDERS)):
            return None
        return f"{layer.name}/ may not include <{target}>"
    if "/" not in target or head not in layers:
        return f'a quoted include names the folder of src/ it is in: "{target}"'
    if head == layer.name or head in layer.folders or target in layer.headers:
        return None
    return f"{layer.name}/ may not include {target}"


def linked_folders(cmake: pathlib.Path, layers: dict) -> set:
    """The toecalc_<folder> libraries that the targets of `cmake` link."""
    text = re.sub(r"#[^\n]*", "", cmake.read_text(encoding="utf-8"))
    linked = set()
    for match in LINK.finditer(text):
        for word in match.group(1).split():
            if word.startswith("toecalc_") and word[len("toecalc_"):] in layers:
                linked.add(word[len("toecalc_"):])
    return linked


def link_breaks(tree: pathlib.Path, folder: str, included: set, layers: dict) -> list:
    cmake = tree / folder / "CMakeLists.txt"
    if not cmake.is_file():
        return []
    linked = linked_folders(cmake, layers) - {folder}
    where = f"{folder}/CMakeLists.txt"
    return ([f"{where}: links no toecalc_{f}, though {folder}/ includes {f}/"
             for f in sorted(included - linked)] +
            [f"{where}: links toecalc_{f}, though no file of {folder}/ includes {f}/"
             for f in sorted(linked - included)])


def draw(layers: dict) -> str:
    """The picture of the layers, top down, and the rules in words."""
    rows = []  # (folders, about texts), from the top down
    for layer in reversed(list(layers.values())):
        if layer.beside is None:
            rows.append(([layer.name], [layer.about] if layer.about else []))
    for layer in layers.values():
        if layer.beside is not None:
            row = next(r for r in rows if r[0][0] == layer.beside)
            row[0].append(layer.name)
            if layer.about:
                row[1].append(layer.about)
    cells = ["  ".join(f"{f}/" for f in folders) for folders, _ in rows]
    width = max(len(c) for c in cells) + 2
    lines = ["```"]
    lines += [f"{c:<{width}}{' | '.join(about)}".rstrip() for c, (_, about) in zip(cells, rows)]
    lines += ["```", "", "What a folder's files may include of the program, and from outside it",
              "beyond the C and C++ standard libraries:", ""]
    for layer in layers.values():
        uses = [f"`{f}/`" for f in layers if f in layer.folders]
        uses += [f"`{h}`" for h in sorted(layer.headers)]
        outside = [f"`{o}`" if o != "posix" else "the system's headers" for o in sorted(layer.outside)]
        text = ", ".join(uses) if uses else "nothing"
        if outside:
            text += "; outside: " + ", ".join(outside)
        lines.append(f"- `{layer.name}/`: {text}")
    return "\n".join(lines) + "\n"


def readme_block(readme: str) -> str | None:
    begin, end = readme.find(README_BEGIN), readme.find(README_END)
    if begin < 0 or end < begin:
        return None
    return readme[begin + len(README_BEGIN):end].strip("\n") + "\n"


def readme_breaks(tree: pathlib.Path, layers: dict) -> list:
    readme = tree / "README.md"
    if not readme.is_file():
        return []
    if readme_block(readme.read_text(encoding="utf-8")) != draw(layers):
        return ["README.md: its picture of the layers is not the one drawn from the layers"
                " (scripts/check-layers.py --write-readme draws it)"]
    return []


def check(tree: pathlib.Path, layers_file: pathlib.Path) -> list:
    layers = read_layers(layers_file)
    breaks = layers_breaks(layers, layers_file.name)
    if breaks:
        return breaks  # the tree cannot be judged by broken rules
    folders = sorted(p.name for p in tree.iterdir() if p.is_dir())
    breaks += [f"{f}/: a folder the layers do not name" for f in folders if f not in layers]
    graph = {}
    for folder in (f for f in folders if f in layers):
        graph[folder] = set()
        for include in includes_of(tree, folder):
            why = include_break(layers[folder], include, layers)
            if why:
                breaks.append(f"{include.path}:{include.line}: {why}")
            head = include.target.split("/")[0]
            if include.quoted and head in layers and head != folder:
                graph[folder].add(head)
        breaks += link_breaks(tree, folder, graph[folder], layers)
    breaks += [f"the includes run in a cycle: {c}" for c in cycles(graph)]
    breaks += readme_breaks(tree, layers)
    return breaks


def support_needs(tests: pathlib.Path, layers: dict) -> dict:
    """For each helper header of tests/support/: the folders of the program
    that it, the file of the same name that implements it, and the helpers
    they include need."""
    direct = {}
    for path in sorted((tests / "support").rglob("*.h")):
        header = str(path.relative_to(tests))
        files = [path] + [p for p in [path.with_suffix(".cpp")] if p.is_file()]
        direct[header] = set()
        for file in files:
            for match in INCLUDE.finditer(file.read_text(encoding="utf-8")):
                if match.group(1) == '"':
                    direct[header].add(match.group(2))

    def needs(header, seen):
        found = set()
        for target in direct.get(header, ()):
            head = target.split("/")[0]
            if head == "support" and target not in seen:
                found |= needs(target, seen | {target})
            elif head in layers:
                found.add(target)
        return found

    return {header: needs(header, {header}) for header in direct}


def test_breaks(tests: pathlib.Path, layers: dict) -> list:
    folders = sorted(p.name for p in tests.iterdir() if p.is_dir() and p.name != "__pycache__")
    breaks = [f"{tests.name}/{f}/: a folder that mirrors no folder of the layers"
              for f in folders if f not in layers and f not in TEST_HELPERS]
    helpers = support_needs(tests, layers)
    for folder in (f for f in folders if f in layers):
        layer = layers[folder]
        for include in includes_of(tests, folder):
            where = f"{tests.name}/{include.path}:{include.line}"
            if not include.quoted and include.target.startswith(TEST_FRAMEWORK):
                continue
            if include.quoted and include.target.split("/")[0] == "support":
                if include.target not in helpers:
                    breaks.append(f'{where}: no helper {include.target} in {tests.name}/support/')
                    continue
                for need in sorted(helpers[include.target]):
                    if include_break(layer, Include(include.path, 0, True, need), layers):
                        breaks.append(f"{where}: {folder}/ may not include {include.target},"
                                      f" which includes {need}")
                continue
            why = include_break(layer, include, layers)
            if why:
                breaks.append(f"{where}: {why}")
    return breaks


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("tree", nargs="?", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "src")
    parser.add_argument("--layers", type=pathlib.Path)
    parser.add_argument("--tests", type=pathlib.Path)
    parser.add_argument("--draw", action="store_true")
    parser.add_argument("--write-readme", action="store_true")
    args = parser.parse_args()
    layers_file = args.layers or args.tree / "layers.txt"
    if args.draw:
        sys.stdout.write(draw(read_layers(layers_file)))
        return 0
    if args.write_readme:
        readme = args.tree / "README.md"
        text = readme.read_text(encoding="utf-8")
        if readme_block(text) is None:
            print(f"{readme}: no place marked for the layers", file=sys.stderr)
            return 1
        begin = text.index(README_BEGIN) + len(README_BEGIN)
        end = text.index(README_END)
        readme.write_text(text[:begin] + "\n" + draw(read_layers(layers_file)) + text[end:],
                          encoding="utf-8")
        return 0
    breaks = check(args.tree, layers_file)
    if args.tests:
        breaks += test_breaks(args.tests, read_layers(layers_file))
    for b in breaks:
        print(b, file=sys.stderr)
    return 1 if breaks else 0


if __name__ == "__main__":
    sys.exit(main())
