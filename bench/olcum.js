// What the benchmarks share: the median and percentiles of a list of timings, and the measure of a
// key press in the page: from the key's keydown to the preview rebuilt and laid out again.
'use strict';

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

// The nearest-rank percentile.
function pct(values, p) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil(p / 100 * s.length) - 1)];
}

// Installs the measuring listeners once per page and empties the lists. The preview is rebuilt
// inside the page's input handler; a listener added after it on the window sees it done, and
// reading the preview's size makes the browser lay it out now. `__olc` gets keydown to laid out,
// `__isle` the input handler's own share (first input listener to laid out).
function tusOlcumuKur(page) {
  return page.evaluate(() => {
    window.__olc = [];
    window.__isle = [];
    if (window.__olcKuruldu) return;
    window.__olcKuruldu = true;
    let basla = null, girdi = null;
    document.addEventListener('keydown', e => { basla = e.timeStamp; }, true);
    document.addEventListener('input', () => { girdi = performance.now(); }, true);
    window.addEventListener('input', () => {
      if (basla === null) return;
      document.getElementById('doc').getBoundingClientRect();
      const son = performance.now();
      window.__olc.push(son - basla);
      window.__isle.push(son - girdi);
      basla = null;
    });
  });
}

// Types `keys` characters of `text` into the focused control after `warmUp` unmeasured ones (the
// keys of the US layout, so that every one sends a real keydown before its input).
async function tuslariOlc(page, text, keys, warmUp = 40) {
  await tusOlcumuKur(page);
  for (let i = 0; i < warmUp; i++) await page.keyboard.press(text[i % text.length]);
  await page.evaluate(() => { window.__olc = []; window.__isle = []; });
  for (let i = 0; i < keys; i++) await page.keyboard.press(text[i % text.length]);
  return page.evaluate(() => ({ ms: window.__olc, handler: window.__isle }));
}

module.exports = { median, pct, tuslariOlc };
