# An independent reader of WordprocessingML for the unit tests: Python's own XML parser turns
# each document.xml given on stdin ({"name": xml, ...}) into plain records of what Word would
# see (paragraphs with their spacing, alignment, tabs and runs; tables with borders, grid,
# shading and cells; section settings), printed as JSON under the same names.
import json
import sys
import xml.etree.ElementTree as E

W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'


def attrs(el):
    if el is None:
        return None
    return {k.replace(W, ''): v for k, v in el.attrib.items()}


def val(el):
    return None if el is None else el.get(W + 'val')


def run(r):
    rp = r.find(W + 'rPr')
    o = {
        'text': ''.join(t.text or '' for t in r.findall(W + 't')),
        'br': len(r.findall(W + 'br')),
        'tab': r.find(W + 'tab') is not None,
    }
    if rp is not None:
        o['font'] = attrs(rp.find(W + 'rFonts'))
        o['sz'] = val(rp.find(W + 'sz'))
        o['b'] = rp.find(W + 'b') is not None
        o['i'] = rp.find(W + 'i') is not None
    return o


def section(s):
    return {
        'pgSz': attrs(s.find(W + 'pgSz')),
        'pgMar': attrs(s.find(W + 'pgMar')),
        'type': val(s.find(W + 'type')),
        'cols': attrs(s.find(W + 'cols')),
    }


def paragraph(p):
    pp = p.find(W + 'pPr')
    runs = [run(r) for r in p.findall(W + 'r')]
    o = {'t': 'p', 'runs': runs, 'text': ''.join('\n' * x['br'] + ('\t' if x['tab'] else '') + x['text'] for x in runs)}
    if pp is not None:
        sp = pp.find(W + 'spacing')
        o['after'] = None if sp is None else sp.get(W + 'after')
        o['jc'] = val(pp.find(W + 'jc'))
        tabs = pp.find(W + 'tabs')
        o['tabs'] = [] if tabs is None else [attrs(t) for t in tabs.findall(W + 'tab')]
        s = pp.find(W + 'sectPr')
        o['sect'] = None if s is None else section(s)
    return o


def table(t):
    tp = t.find(W + 'tblPr')
    borders = None if tp is None else tp.find(W + 'tblBorders')
    rows = []
    for tr in t.findall(W + 'tr'):
        cells = []
        for tc in tr.findall(W + 'tc'):
            pr = tc.find(W + 'tcPr')
            shd = None if pr is None else pr.find(W + 'shd')
            cells.append({'pr': pr is not None, 'fill': None if shd is None else shd.get(W + 'fill'),
                          'paras': [paragraph(p) for p in tc.findall(W + 'p')]})
        rows.append(cells)
    return {
        't': 'tbl',
        'width': None if tp is None else attrs(tp.find(W + 'tblW')),
        'borders': None if borders is None else {b.tag.replace(W, ''): attrs(b) for b in borders},
        'grid': len(t.find(W + 'tblGrid').findall(W + 'gridCol')),
        'rows': rows,
    }


def document(xml):
    body = E.fromstring(xml).find(W + 'body')
    out = {'body': [], 'sect': None}
    for el in body:
        if el.tag == W + 'p':
            out['body'].append(paragraph(el))
        elif el.tag == W + 'tbl':
            out['body'].append(table(el))
        elif el.tag == W + 'sectPr':
            out['sect'] = section(el)
    return out


print(json.dumps({k: document(v) for k, v in json.load(sys.stdin).items()}, ensure_ascii=False))
