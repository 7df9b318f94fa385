// The launcher carries the application page with its runs of script tags joined into bundles
// (launcher/cmake/embed.cmake). On a small page folder: which tags join, and that the joined
// scripts behave as separate tags would: same order, one shared global scope, and a script that
// throws stops only itself.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');

const EMBED = path.join(__dirname, '..', '..', 'launcher', 'cmake', 'embed.cmake');

function carry(files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'toplu-'));
  const www = path.join(root, 'www');
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(www, name)), { recursive: true });
    fs.writeFileSync(path.join(www, name), text);
  }
  const out = path.join(root, 'out');
  execFileSync('cmake', [`-DWWW_DIR=${www}`, `-DOUT_DIR=${out}`, '-DSECTION=.rodata', '-P', EMBED], { stdio: 'pipe' });
  const page = path.join(out, 'sayfa');
  return { root, page: fs.readFileSync(path.join(page, 'index.html'), 'utf8'), read: n => fs.readFileSync(path.join(page, n), 'utf8') };
}

const PAGE = `<!doctype html><html><head>
<script id="x" src="a.js"></script>
<script src="b.js"></script>
</head><body>
<script src="c.js"></script>
<!-- a group -->
<script src="js/d.js"></script>

<script src="e.js"></script>
<div id="ara"></div>
<script src="f.js"></script>
<script src="https://example.org/g.js"></script>
<script src="h.js"></script>
<script src="strict.js"></script>
<script src="let.js"></script>
<script src="i.js"></script>
<!-- <script src="eski.js"></script>
<script src="eski-2.js"></script> -->
<script src="j.js"></script>
<script src="k.js"></script>
<script src="yok.js"></script>
</body></html>
`;
const SCRIPTS = {
  'a.js': 'log.push("a");\n', 'b.js': 'log.push("b");\n',
  // No semicolon at the end and a comment on the last line: the next file must not continue it.
  'c.js': '(function () { log.push("c"); })()\n// end', 'js/d.js': '(function () { throw new Error("d bozuk"); })();\n',
  'e.js': 'var paylasilan = "e";\nfunction sonra() { return paylasilan; }\nlog.push("e");\n',
  'f.js': 'log.push("f");\n', 'h.js': 'log.push("h:" + sonra());\n',
  'strict.js': '// header\n"use strict";\nlog.push("strict");\n', 'let.js': 'let sayac = 1;\nlog.push("let");\n',
  'i.js': 'log.push("i");\n', 'eski.js': 'log.push("eski");\n', 'eski-2.js': 'log.push("eski 2");\n', 'j.js': '// counts\n  // indented\nlog.push("j:" + typeof sayac); // after code\n',
  // A "//" line inside a template literal is text: this file keeps every line.
  'k.js': 'var sablon = `\n// satır\n`;\n// comment\nlog.push("k:" + sablon.trim());\n',
};

function carried(t) {
  const c = carry({ 'index.html': PAGE, ...SCRIPTS });
  t.after(() => fs.rmSync(c.root, { recursive: true, force: true }));
  c.tags = [...c.page.replace(/<!--.*?-->/gs, '').matchAll(/<script([^>]*)><\/script>/g)].map(m => m[1].trim());
  return c;
}

test('runs of plain local script tags join; other tags and the page around them stay', t => {
  const c = carried(t);
  assert.deepEqual(c.tags, [
    'id="x" src="a.js"', 'src="b.js"',       // a tag with another attribute stands alone
    'src="js/toplu/1.js"',                   // c, d and e: across a comment and a blank line
    'src="f.js"',                            // markup before it, another origin after it
    'src="https://example.org/g.js"', 'src="h.js"',
    'src="strict.js"', 'src="let.js"',      // a strict file, a top-level let: their own tags
    'src="i.js"',                            // scripts commented out end the run and stay a comment
    'src="js/toplu/2.js"',                   // j and k
    'src="yok.js"',                          // a missing file keeps its tag (and its 404)
  ]);
  assert.match(c.page, /<\/head><body>\n<script src="js\/toplu\/1\.js"><\/script>\n<div id="ara"><\/div>/);
  assert.doesNotMatch(c.page, /a group/);
  assert.ok(c.page.includes('\n<!-- <script src="eski.js"></script>\n<script src="eski-2.js"></script> -->\n'), 'scripts commented out stay as they were');
  assert.equal(c.page.replace(/<script[^>]*><\/script>|<!--.*?-->|\s/g, ''),
    PAGE.replace(/<script[^>]*><\/script>|<!--.*?-->|\s/g, ''));
});

test('the joined scripts run as their tags would: in order, in one scope, a throw stops only its file', t => {
  const c = carried(t);
  const errors = [];
  const context = vm.createContext({ log: [], reportError: e => errors.push(e.message) });
  context.self = context;
  for (const tag of c.tags) {
    const src = /src="([^"]+)"/.exec(tag)[1];
    const text = src.startsWith('js/toplu/') ? c.read(src) : SCRIPTS[src];
    if (text === undefined) continue;   // another origin, a missing file
    try { vm.runInContext(text, context, { filename: src }); } catch (e) { errors.push(e.message); }
  }
  assert.deepEqual(context.log, ['a', 'b', 'c', 'e', 'f', 'h:e', 'strict', 'let', 'i', 'j:number', 'k:// satır']);
  assert.deepEqual(errors, ['d bozuk']);
  // Each file is carried line for line, its whole-line comments left empty, unless a template
  // literal could hold such a line.
  const carriedAs = (bundle, name, text) => assert.ok(c.read(bundle).includes('\n// ' + name + '\ntry {\n' + text + '\n}'), name);
  carriedAs('js/toplu/1.js', 'c.js', '(function () { log.push("c"); })()\n');
  carriedAs('js/toplu/1.js', 'e.js', SCRIPTS['e.js']);
  carriedAs('js/toplu/2.js', 'j.js', '\n\nlog.push("j:" + typeof sayac); // after code\n');
  carriedAs('js/toplu/2.js', 'k.js', SCRIPTS['k.js']);
});
