// Class lists imported as a user imports them: the class lists' drop zone opens the browser's file
// chooser (clicked, or by the keyboard: focused and Enter), which is handed the files. The chooser
// is awaited before the drop zone is used, as the browser must be told to hand it over first.
'use strict';

async function sinifListesiSec(page, files, { klavye = false } = {}) {
  const choosing = page.waitForEvent('filechooser');
  const drop = page.locator('#zvekDrop');
  if (klavye) {
    await drop.focus();
    await page.keyboard.press('Enter');
  } else {
    await drop.click();
  }
  await (await choosing).setFiles(files);
}

// The same, then waits until the import says what it saved.
async function sinifListesiYukle(page, files, secenek) {
  await sinifListesiSec(page, files, secenek);
  await page.waitForFunction(() => /kaydedildi/.test(document.getElementById('msg').textContent));
}

module.exports = { sinifListesiSec, sinifListesiYukle };
