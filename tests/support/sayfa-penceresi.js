// The application page in a jsdom window, as the browser runs it: the composition root js/main.js
// (every module of the page, then the start), then the document-parsed event, until the page is
// ready. `stored` seeds local storage; `withXlsx` puts the spreadsheet reader in place (the page
// would load it on first use); `without` leaves out the modules whose names match it; `now` fixes
// the page's clock (a local date and time, see saat.js); `hazirla(window)` runs before the page's
// scripts (a system setting the page reads at start). The page's timers run when the test moves
// its clock: `await saat.ilerle(ms)`, or `await ilerle(window, ms)`.
'use strict';
const { pencere, basla, ilerle, KOK } = require('./modul.js');

async function openPage({ stored = {}, withXlsx = false, without, url = 'http://127.0.0.1/', now, hazirla } = {}) {
  return basla(pencere([KOK], { stored, url, now, hazirla, haric: without, oncesi: withXlsx ? ['xlsx.js'] : [] }));
}

module.exports = { openPage, ilerle };
