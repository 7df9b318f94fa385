// The package record decides the edition; the launcher's package check reads paket.js as text.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { pencere, WWW } = require('../support/modul.js');

const TEXT = fs.readFileSync(path.join(WWW, 'paket.js'), 'utf8');

test('paket.js, a module of the page, exports the package record of this edition and publishes it on window', () => {
  const { window } = pencere([{ kod: `import { ZV_PAKET } from ${JSON.stringify(path.join(WWW, 'paket.js'))};
window.disaAktarilan = ZV_PAKET;` }], { html: '' });
  assert.equal(window.disaAktarilan, window.ZV_PAKET, 'the exported record is the published one');
  assert.deepEqual(JSON.parse(JSON.stringify(window.ZV_PAKET)), {
    ad: 'Kuzeyfeni',
    surum: '1.1.7',
    tur: 'tam',
    katlar: ['Rehberlik', 'Sınıf Listeleri ve Kayıtlar', 'BEP', 'Özel Eğitim', 'Veli',
      'Yazı Şablonları', 'Mevzuat', 'Ölçme ve Değerlendirme'],
    idler: ['rpd', 'rpd_karar', 'psiko', 'omy', 'ev_olay', 'ev_odul', 'ev_dyk', 'ev_egzersiz',
      'etw_rapor', 'proj_p4006', 'proj_petw', 'proj_perasmus', 'proj_pokul', 'zv_olcme_kutuphanesi'],
    haric: [],
  });
});

test('the fields the launcher looks for are spelled with one blank after the colon', () => {
  for (const literal of ['"ad": "Kuzeyfeni"', '"surum": "1.1.7"', '"tur": "tam"']) {
    assert.ok(TEXT.includes(literal), `paket.js lacks ${literal}`);
  }
});
