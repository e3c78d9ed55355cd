'use strict';
// Whether Debian's python3-docx is there to read produced Word files back.
const { execFileSync } = require('node:child_process');

let var_;
module.exports = function pythonDocx() {
  if (var_ === undefined) {
    try {
      execFileSync('/usr/bin/python3', ['-c', 'import docx'], { stdio: 'ignore' });
      var_ = true;
    } catch {
      var_ = false;
    }
  }
  return var_;
};
