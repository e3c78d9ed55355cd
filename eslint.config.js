'use strict';
const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  { ignores: ['www/xlsx.js', 'www/qr.js', 'www/jsqr.js', 'www/lib/**', 'www/sayfa-*.js', 'build*/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    // Page scripts: plain scripts sharing the page's global objects.
    files: ['www/**/*.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: { ...globals.browser, module: 'readonly' },
    },
    rules: {
      'no-unused-vars': ['error', { args: 'none' }],
      // Modules meet through page-wide names defined by earlier scripts.
      'no-undef': 'off',
    },
  },
  {
    files: ['www/sw.js'],
    languageOptions: { globals: { ...globals.serviceworker } },
  },
  {
    files: ['tests/**/*.js', 'tools/**/*.js', 'bench/**/*.js', 'eslint.config.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'commonjs',
      globals: { ...globals.node },
    },
    rules: { 'no-unused-vars': ['error', { args: 'none' }] },
  },
];
