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

module.exports = { SAAT_DILIMI, istanbulAni, saatiSabitle, sayfaSaatiniKur };
