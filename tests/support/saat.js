// Clocks for the tests, so that a result never depends on the day, the hour or the time zone of
// the machine that runs them. Moments are written as local times in Turkey ('2026-12-16T10:00:00').
'use strict';

// The time zone the browser tests give the page, whatever the machine's own.
const SAAT_DILIMI = 'Europe/Istanbul';

// A local time in Turkey as the moment it names: Turkey keeps UTC+3 all year (since 2016).
function istanbulAni(iso) {
  if (!/^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2})?$/.test(iso)) throw new Error(`a local time like 2026-12-16T10:00:00, not ${iso}`);
  return new Date(iso + '+03:00');
}

// A jsdom page's clock fixed at a local moment of the Node process's time zone: `new Date()` and
// `Date.now()` give that moment, every other use of Date works as usual, and timers run as usual.
// Node's time zone is fixed by the test file (`process.env.TZ = 'Europe/Istanbul'` before any
// Date is used) where the result depends on it.
function saatiSabitle(window, iso) {
  window.eval(`(function () {
    var Gercek = Date, sabit = new Gercek(${JSON.stringify(iso)}).getTime();
    function Sahte(a, b, c, d, e, f, g) {
      if (!(this instanceof Sahte)) return new Gercek(sabit).toString();
      if (arguments.length === 0) return new Gercek(sabit);
      if (arguments.length === 1) return new Gercek(a);
      return new Gercek(a, b, c === undefined ? 1 : c, d || 0, e || 0, f || 0, g || 0);
    }
    Sahte.prototype = Gercek.prototype; Sahte.now = function () { return sabit; }; Sahte.UTC = Gercek.UTC; Sahte.parse = Gercek.parse;
    window.Date = Sahte;
  })();`);
}

// A browser page's clock set to a local moment in Turkey (playwright's clock), running on from
// there as a real clock does (two things done a moment apart are never at the same millisecond);
// timers run as usual. The page's context should have been made with `timezoneId: SAAT_DILIMI`
// (openApp does so when given `saat`). Call it before the page loads for the whole start-up to
// see the moment, or later to move the clock.
function sayfaSaatiniKur(page, iso) {
  return page.clock.setSystemTime(istanbulAni(iso));
}

// A controllable clock for a jsdom page, installed before the page's code runs: the page's
// setTimeout, setInterval and their clear functions keep their callbacks until the test moves the
// clock with `ilerle(ms)`, which runs every timer that falls due, in time order (equal times in the
// order they were set), and lets the promises they start settle before the next one. A callback
// runs from a zero timer of jsdom's own, so an exception in it is reported as jsdom reports any
// uncaught one. With `iso` (a local time of the Node process's zone) `new Date()` and `Date.now()`
// start at that moment and move with the clock; without it the page keeps the real date.
function saatKur(window, iso) {
  const gercekZamanlayici = window.setTimeout.bind(window);
  const bekleyen = new Map();
  let gecen = 0, sonNo = 0;
  const kur = (fn, ms, args, aralik) => {
    const no = ++sonNo;
    const gecikme = Math.max(0, Number(ms) || 0);
    bekleyen.set(no, { no, zaman: gecen + gecikme, fn, args, aralik: aralik ? Math.max(1, gecikme) : 0 });
    return no;
  };
  window.setTimeout = (fn, ms, ...args) => kur(fn, ms, args, false);
  window.setInterval = (fn, ms, ...args) => kur(fn, ms, args, true);
  window.clearTimeout = window.clearInterval = no => { bekleyen.delete(no); };
  if (iso) {
    const bas = new Date(iso).getTime();
    if (Number.isNaN(bas)) throw new Error(`not a local time: ${iso}`);
    window.eval(`(function (simdi) {
      var Gercek = Date;
      function Sahte(a, b, c, d, e, f, g) {
        if (!(this instanceof Sahte)) return new Gercek(simdi()).toString();
        if (arguments.length === 0) return new Gercek(simdi());
        if (arguments.length === 1) return new Gercek(a);
        return new Gercek(a, b, c === undefined ? 1 : c, d || 0, e || 0, f || 0, g || 0);
      }
      Sahte.prototype = Gercek.prototype; Sahte.now = function () { return simdi(); }; Sahte.UTC = Gercek.UTC; Sahte.parse = Gercek.parse;
      window.Date = Sahte;
    })`)(() => bas + gecen);
  }
  const calistir = z => new Promise(bitti => gercekZamanlayici(() => {
    try {
      if (typeof z.fn === 'function') z.fn.apply(window, z.args);
      else window.eval(String(z.fn));
    } finally { bitti(); }
  }, 0));
  const sonraki = sinir => {
    let en = null;
    for (const z of bekleyen.values()) {
      if (z.zaman <= sinir && (!en || z.zaman < en.zaman || (z.zaman === en.zaman && z.no < en.no))) en = z;
    }
    return en;
  };
  const dinlen = () => new Promise(ok => setImmediate(ok));
  return {
    // Milliseconds the page's clock has moved since it was installed.
    gecen: () => gecen,
    // Timers still waiting, as [due in ms, interval or 0].
    bekleyenler: () => [...bekleyen.values()].map(z => [z.zaman - gecen, z.aralik]),
    async ilerle(ms = 0) {
      const hedef = gecen + ms;
      for (let n = 0; ; n++) {
        if (n > 100000) throw new Error('the page keeps setting timers that fall due at once');
        await dinlen();
        const z = sonraki(hedef);
        if (!z) break;
        gecen = z.zaman;
        if (z.aralik) z.zaman += z.aralik; else bekleyen.delete(z.no);
        await calistir(z);
      }
      gecen = hedef;
      await dinlen();
    },
  };
}

module.exports = { SAAT_DILIMI, istanbulAni, saatiSabitle, saatKur, sayfaSaatiniKur };
