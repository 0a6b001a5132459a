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

/** The worked-solution panel's factory, where its script is part of the page. */
declare var createSteps: undefined | ((container: HTMLElement) => {show(steps: unknown[]): void; clear(): void});

interface Window {
  libsodium?: {ready: Promise<unknown>};
  toecalc?: unknown;
  toecalcStats?: unknown;
  toecalcTranscript?: () => Promise<string>;
}
