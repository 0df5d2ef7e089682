// A page's local storage for the browser build run under node: the items live in the JSON
// file named by TD_LOCAL_STORAGE, written through on every change, so a second run sees what
// the first kept, as a reloaded page does.
'use strict';
const fs = require('fs');
const file = process.env.TD_LOCAL_STORAGE;
if (!file) throw new Error('file-local-storage: set TD_LOCAL_STORAGE to the file that keeps the items');
let items = fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : {};
const keep = () => fs.writeFileSync(file, JSON.stringify(items));
globalThis.localStorage = {
  getItem: (key) => (Object.prototype.hasOwnProperty.call(items, key) ? items[key] : null),
  setItem: (key, value) => { items[key] = String(value); keep(); },
  removeItem: (key) => { delete items[key]; keep(); },
  key: (i) => Object.keys(items)[i] ?? null,
  get length() { return Object.keys(items).length; },
  clear: () => { items = {}; keep(); },
};
