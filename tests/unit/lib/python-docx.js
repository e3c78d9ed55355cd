'use strict';
// Produced Word files read back by an independent reader: Debian's python3-docx.
const { execFileSync } = require('node:child_process');

let var_;
// Whether python3-docx is there.
function pythonDocx() {
  if (var_ === undefined) {
    try {
      execFileSync('/usr/bin/python3', ['-c', 'import docx'], { stdio: 'ignore' });
      var_ = true;
    } catch {
      var_ = false;
    }
  }
  return var_;
}

// Every paragraph, then every table row as its cells joined by " | ", and whether each
// section has a start type of its own; one record per file, in the order given.
const OKUYUCU = `
import docx, json, sys
out = []
for f in sys.argv[1:]:
    d = docx.Document(f)
    texts = [p.text for p in d.paragraphs]
    for t in d.tables:
        for r in t.rows:
            texts.append(' | '.join(c.text for c in r.cells))
    out.append({'texts': texts, 'sections': [s.start_type is not None for s in d.sections]})
print(json.dumps(out))
`;
function wordOku(files) {
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', OKUYUCU, ...files]).toString('utf8'));
}

module.exports = { pythonDocx, wordOku };
