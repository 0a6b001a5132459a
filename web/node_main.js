// `node toecalc.js` runs the program in stream mode, like `toecalc < script`.
if (typeof module === 'object' && typeof require === 'function' && require.main === module) {
  createToecalc({arguments: process.argv.slice(2)});
}
