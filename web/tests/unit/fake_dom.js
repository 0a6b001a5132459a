// A small stand-in for the browser's document and window, enough for the
// page's parts that build elements and listen to events, so that their
// logic runs under `node --test` without a browser. load() runs page
// scripts in a fresh context and hands back what they define.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

class FakeElement {
  constructor(doc, name, ns) {
    this.ownerDocument = doc;
    this.tagName = name.toUpperCase();
    this.namespaceURI = ns || 'http://www.w3.org/1999/xhtml';
    this.attributes = {};
    this.childNodes = [];
    this.parentNode = null;
    this.listeners = {};
    this.hidden = false;
    this.ownText = '';
    this.width = 0;  // what getBoundingClientRect() reports
    const classes = new Set();
    this.classList = {
      add: (c) => classes.add(c), remove: (c) => classes.delete(c),
      contains: (c) => classes.has(c),
      toggle: (c, on) => ((on === undefined ? !classes.has(c) : on) ? classes.add(c) : classes.delete(c)),
    };
    const props = {};
    this.style = {setProperty: (k, v) => { props[k] = v; }, getPropertyValue: (k) => props[k] || ''};
  }
  get children() { return this.childNodes; }
  get firstChild() { return this.childNodes[0] || null; }
  setAttribute(k, v) { this.attributes[k] = String(v); }
  getAttribute(k) { return k in this.attributes ? this.attributes[k] : null; }
  appendChild(child) {
    if (child.parentNode) child.parentNode.removeChild(child);
    child.parentNode = this;
    this.childNodes.push(child);
    return child;
  }
  removeChild(child) {
    this.childNodes.splice(this.childNodes.indexOf(child), 1);
    child.parentNode = null;
    return child;
  }
  remove() { if (this.parentNode) this.parentNode.removeChild(this); }
  get textContent() { return this.ownText + this.childNodes.map((c) => c.textContent).join(''); }
  set textContent(t) {
    for (const c of this.childNodes) c.parentNode = null;
    this.childNodes = [];
    this.ownText = String(t);
  }
  addEventListener(type, f) { (this.listeners[type] = this.listeners[type] || []).push(f); }
  removeEventListener(type, f) {
    this.listeners[type] = (this.listeners[type] || []).filter((g) => g !== f);
  }
  dispatch(type, props = {}) {
    const e = {type, target: this, detail: 0, preventDefault() { this.defaultPrevented = true; },
               ...props};
    for (const f of this.listeners[type] || []) f(e);
    return e;
  }
  click() { this.dispatch('click'); }
  getBoundingClientRect() { return {width: this.width, height: 0, left: 0, top: 0, right: this.width, bottom: 0}; }
  // This element or the nearest one above it with the tag name `name`.
  closest(name) {
    for (let el = this; el; el = el.parentNode) if (el.tagName === name.toUpperCase()) return el;
    return null;
  }
  // Every element below this one, in document order, that `test` accepts.
  findAll(test) {
    const out = [];
    const walk = (el) => { for (const c of el.childNodes) { if (test(c)) out.push(c); walk(c); } };
    walk(this);
    return out;
  }
}

function fakeWindow() {
  const frames = [];
  const timers = [];
  const doc = {
    createElement: (name) => new FakeElement(doc, name),
    createElementNS: (ns, name) => new FakeElement(doc, name, ns),
    addEventListener() {}, removeEventListener() {},
    execCommand: () => false,
  };
  doc.body = new FakeElement(doc, 'body');
  doc.head = new FakeElement(doc, 'head');
  const win = new FakeElement(doc, 'window');
  doc.defaultView = win;
  Object.assign(win, {
    document: doc,
    navigator: {},
    location: {protocol: 'file:'},
    // The page's clock stands still: a frame's few milliseconds of drawing
    // never run out because the machine is busy, so what one frame draws
    // does not depend on the load.
    performance: {now: () => 0},
    requestAnimationFrame: (f) => frames.push(f),
    cancelAnimationFrame() {},
    setTimeout: (f) => timers.push(f),
    clearTimeout: (id) => { if (timers[id - 1]) timers[id - 1] = () => {}; },
    // Runs the timers due, as if their time had come.
    later() { for (const f of timers.splice(0)) f(); },
    // Runs what waits for a frame, as the browser's next frame would.
    frame() { for (const f of frames.splice(0)) f(); },
    timers,
  });
  return win;
}

// The page's scripts `names` (web/NAME) run in one fresh context: what they
// define at the top, by name.
function load(...names) {
  const context = vm.createContext({Blob, TextEncoder, console});
  for (const name of names) {
    const file = path.join(__dirname, '../..', name);
    vm.runInContext(fs.readFileSync(file, 'utf8'), context, {filename: file});
  }
  return context;
}

module.exports = {FakeElement, fakeWindow, load};
