// Curriculum outcomes of the new curriculum model (TYMMK), by course and grade. Every entry
// must be taken from the ministry's published programme text, with its source; none has been
// taken into this build yet, so the list is empty and every screen says so and lets the
// teacher write outcomes by hand. Entry shape: { d: course title, s: grade, un: [{ a: unit
// title, o: [[code, text], …] }], pdf?: programme PDF address, pdfden?: 1 }.
var TYMMK = {
  kaynak: 'https://tymm.meb.gov.tr/',
  program: 'Türkiye Yüzyılı Maarif Modeli',
  yil: '2026-2027',
  cekilme: '',
  liste: [],
};
if (typeof module === 'object' && module.exports) module.exports = TYMMK;
