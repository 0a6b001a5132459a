// Builds the page's folder: the page's own files copied in their order,
// index.html given a <script> for each script and a <link> for each style
// sheet, builtin_config.js made from the toecalc.conf already there, and
// sw.js listing every file of the folder under a cache name that changes
// with their contents.
// Usage: node make_site.js site-dir page-file...
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [site, ...pageFiles] = process.argv.slice(2);
const names = pageFiles.map((f) => path.basename(f));
const write = (name, text) => fs.writeFileSync(path.join(site, name), text);

// The shipped configuration as the text the page starts with; over HTTP(S)
// the page reads toecalc.conf beside itself first.
write('builtin_config.js', '// Made by make_site.js from toecalc.conf.\n' +
      'var TOECALC_BUILTIN_CONFIG = ' +
      JSON.stringify(fs.readFileSync(path.join(site, 'toecalc.conf'), 'utf8')) + ';\n');

const scripts = ['builtin_config.js', 'toecalc.js', ...names.filter((n) => n.endsWith('.js'))];
const styles = names.filter((n) => n.endsWith('.css'));
const indent = (lines) => lines.join('\n');
pageFiles.forEach((file, i) => {
  if (names[i] !== 'index.html') {
    fs.copyFileSync(file, path.join(site, names[i]));
    return;
  }
  const html = fs.readFileSync(file, 'utf8');
  const filled = html
    .replace('<!--PAGE_STYLES-->', () => indent(styles.map((s) => `<link rel="stylesheet" href="${s}">`)))
    .replace('<!--PAGE_SCRIPTS-->', () => indent(scripts.map((s) => `<script src="${s}"></script>`)));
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
