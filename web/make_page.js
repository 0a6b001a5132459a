// Builds index.html: the page's script and the shipped configuration go
// inline, so that the page needs only toecalc.js and sodium.js beside it.
// Usage: node make_page.js template.html page.js toecalc.conf out.html
'use strict';
const fs = require('fs');
const [template, script, config, out] = process.argv.slice(2);
const inline = (text) => text.replace(/<\//g, '<\\/');
const html = fs.readFileSync(template, 'utf8')
  .replace('/*BUILTIN_CONFIG*/', () => 'var TOECALC_BUILTIN_CONFIG = ' +
           inline(JSON.stringify(fs.readFileSync(config, 'utf8'))) + ';')
  .replace('/*PAGE_SCRIPT*/', () => inline(fs.readFileSync(script, 'utf8')));
fs.writeFileSync(out, html);
