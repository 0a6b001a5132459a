// What the page's scripts find made for them: the constants and the shipped
// configuration written at build (make_site.js), the program's module
// factory (toecalc.js), libsodium once its script has loaded, and what the
// page leaves on window for tests and bench/.

/** The constants shared with the program (constants.js, made by make_constants.js). */
declare var PAGE_CONSTANTS: {
  rows: number;
  cols: number;
  keys: {char: number; enter: number; backspace: number; delete: number; left: number;
         right: number; home: number; end: number; insert: number; break: number; other: number};
  keyBase: number;
  csvHeader: string;
};

/** The text of the shipped toecalc.conf (builtin_config.js). */
declare var TOECALC_BUILTIN_CONFIG: string;

/** The program's module factory (Emscripten's MODULARIZE). */
declare function createToecalc(settings: Record<string, unknown>): Promise<unknown>;

/** temml (npm's temml, dist/temml.min.js): LaTeX to MathML in the page. */
declare var temml: {
  render(expression: string, baseNode: HTMLElement, options?: {displayMode?: boolean; throwOnError?: boolean}): void;
};

interface Window {
  libsodium?: {ready: Promise<unknown>};
  toecalc?: unknown;
  toecalcStats?: unknown;
  toecalcTranscript?: () => Promise<string>;
}
