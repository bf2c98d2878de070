"""Which bones a drawing's pieces bring, so that a rig names only bones that are there."""
import xml.etree.ElementTree as ET
import fnmatch, re, os
from common import content_file

_docs = {}


def doc(path):
    if path not in _docs:
        _docs[path] = ET.parse(content_file(os.path.join('art', path.lstrip('/')))).getroot()
    return _docs[path]


def find(root, pid):
    for e in root.iter():
        if e.get('id') == pid:
            return e
    return None


def tag(e):
    return e.tag.split('}')[-1]


def href_of(e):
    for k, v in e.attrib.items():
        if k.endswith('href'):
            return v
    return None


def resolve(href, here):
    f, _, pid = href.partition('#')
    if not f:
        f = here
    elif not f.startswith('/'):
        f = os.path.join(os.path.dirname(here), f)
    return f, pid


def bones_in(e, here, prefix=''):
    """Names of the bones inside e (not e itself)."""
    out = []
    for child in list(e):
        out += bones_of_node(child, here, prefix)
    return out


def is_part(e):
    return e.get('data-pivot') is not None or e.get('data-slot') is not None


def bones_of_node(e, here, prefix=''):
    t = tag(e)
    if t in ('defs', 'clipPath', 'linearGradient', 'radialGradient', 'style'):
        return []
    out = []
    if t == 'use':
        f, pid = resolve(href_of(e), here)
        target = find(doc(f), pid) if pid else doc(f)
        uid = e.get('id')
        inner_prefix = prefix + (uid + '_' if uid else '')
        if target is not None:
            if is_part(target):
                out.append(prefix + (uid or target.get('id')))
            elif is_part(e) and uid:
                out.append(prefix + uid)
            out += bones_in(target, f, inner_prefix)
        return out
    if is_part(e) and e.get('id'):
        out.append(prefix + e.get('id'))
    out += bones_in(e, here, prefix)
    return out


def vehicle_bones(href, bone):
    f, pid = resolve(href, '/')
    target = find(doc(f), pid)
    names = [bone] + bones_in(target, f, bone + '_')
    return names


def keep(pattern_text, known):
    pats = [p for p in pattern_text.split() if any(fnmatch.fnmatchcase(k, p) for k in known)]
    return ' '.join(pats)
