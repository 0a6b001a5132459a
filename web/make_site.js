// Builds the page's folder: the page's scripts in one file (site.js, with
// the constants made from the program's headers) and its style sheets in
// another (site.css), its other files copied, index.html given its texts
// from texts.js and the program's title screen,
// builtin_config.js made from the toecalc.conf already there, and sw.js
// listing every file of the folder under a cache name that changes with
// their contents.
// Usage: node make_site.js source-root site-dir page-file...
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const {constantsFrom, script} = require('./make_constants.js');

const [root, site, ...pageFiles] = process.argv.slice(2);
const names = pageFiles.map((f) => path.basename(f));
const write = (name, text) => fs.writeFileSync(path.join(site, name), text);

// The shipped configuration as the text the page starts with; over HTTP(S)
// the page reads toecalc.conf beside itself first.
write('builtin_config.js', '// Made by make_site.js from toecalc.conf.\n' +
      'var TOECALC_BUILTIN_CONFIG = ' +
      JSON.stringify(fs.readFileSync(path.join(site, 'toecalc.conf'), 'utf8')) + ';\n');

write('constants.js', script(constantsFrom(root)));

// The texts of index.html, from the page's one file of texts.
const textsFile = pageFiles.find((f) => path.basename(f) === 'texts.js');
const sandbox = {};
vm.runInNewContext(fs.readFileSync(textsFile, 'utf8') + '\nthis.PAGE_TEXTS = PAGE_TEXTS;', sandbox);
const htmlTexts = sandbox.PAGE_TEXTS.html;
const escape = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
function withTexts(html) {
  return html.replace(/\{\{(\w+)\}\}/g, (_, name) => {
    if (typeof htmlTexts[name] !== 'string') throw new Error('texts.js has no html.' + name);
    return escape(htmlTexts[name]);
  });
}

// The title screen as the program draws it (its stream transcript ends
// with the screen it waited on), in the HTML itself: the page shows it
// before any script has run or the program has arrived.
const {spawnSync} = require('child_process');
const titleRun = spawnSync(process.execPath, [path.join(site, 'toecalc.js')], {input: '', encoding: 'utf8'});
const titleRows = titleRun.stdout.split('\f\n')[0].split('\n').slice(0, 30);
if (!titleRows.some((r) => r.trim())) throw new Error('no title screen from the program: ' + titleRun.stderr);
while (titleRows.length < 30) titleRows.push('');
const htmlEscape = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const titleHtml = titleRows.map((r) => '<div>' + htmlEscape(r.padEnd(80)) + '</div>').join('');

// main.js puts the page together once the document is there; the others
// only define their parts, in any order. All are deferred: they run once
// the HTML is read, and the program (toecalc.js, most of the page's bytes)
// is loaded by main.js after the first screen is up.
// temml (the steps' formulas) is large too and needed only once a result
// has steps: main.js loads it beside the program.
const later = new Set(['temml.min.js']);
// The page's own scripts go into one file, site.js, and its style sheets
// into site.css: on a slow connection every request costs a round trip
// before the first paint. main.js comes last (it starts the page).
const ownScripts = names.filter((n) => n.endsWith('.js') && !later.has(n) && n !== 'main.js');
const bundled = [['constants.js', path.join(site, 'constants.js')],
                 ...ownScripts.map((n) => [n, pageFiles[names.indexOf(n)]]),
                 ['main.js', pageFiles[names.indexOf('main.js')]]];
write('site.js', bundled.map(([n, f]) => `// ---- ${n}\n` + fs.readFileSync(f, 'utf8')).join('\n'));
fs.rmSync(path.join(site, 'constants.js'));
const ownStyles = names.filter((n) => n.endsWith('.css'));
write('site.css', ownStyles.map((n) => `/* ---- ${n} */\n` +
                                 fs.readFileSync(pageFiles[names.indexOf(n)], 'utf8')).join('\n'));
const scripts = ['builtin_config.js', 'site.js'];
const styles = ['site.css'];
const indent = (lines) => lines.join('\n');
pageFiles.forEach((file, i) => {
  if (names[i].endsWith('.css') || (names[i].endsWith('.js') && !later.has(names[i]))) return;
  if (names[i] !== 'index.html') {
    fs.copyFileSync(file, path.join(site, names[i]));
    return;
  }
  const html = withTexts(fs.readFileSync(file, 'utf8'));
  const filled = html
    .replace('<!--PAGE_STYLES-->', () => indent(styles.map((s) => `<link rel="stylesheet" href="${s}">`)))
    .replace('<!--PAGE_SCRIPTS-->', () => indent(scripts.map((s) => `<script defer src="${s}"></script>`)))
    .replace('<!--TITLE_SCREEN-->', () => titleHtml);
  if (filled === html) throw new Error('index.html has no <!--PAGE_SCRIPTS--> or <!--PAGE_STYLES-->');
  write('index.html', filled);
});

// Every file of the folder, and the folder itself (the address the page is
// opened at), under a version made of their contents. libsodium is kept
// once the page first loads it (operation 7), not fetched before.
const files = fs.readdirSync(site).filter((n) => n !== 'sw.js').sort();
const hash = crypto.createHash('sha256');
for (const n of files) hash.update(n + '\0').update(fs.readFileSync(path.join(site, n)));
const ahead = files.filter((n) => n !== 'sodium.js');
const worker = fs.readFileSync(path.join(__dirname, 'service_worker.js'), 'utf8')
  .replace('/*VERSION*/', () => JSON.stringify(hash.digest('hex').slice(0, 16)))
  .replace('/*FILES*/', () => JSON.stringify(['./', ...ahead]));
write('sw.js', worker);
