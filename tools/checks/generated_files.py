#!/usr/bin/env python3
"""Runs every script whose output is committed into a folder of its own, and fails, naming them, where the files that
it writes are not the ones under content/: a generated file is changed by changing its script, never by hand.

    generated_files.py ASSETS

ASSETS is the baked tree.
"""
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
CONTENT = REPO / 'content'
STATION = REPO / 'tools/bake/station'


def scripts(assets, out):
    """Each script's command line, writing into `out`, a folder laid out as content/."""
    return [
        [sys.executable, STATION / 'draw_stations.py', '--out', out],
        [sys.executable, STATION / 'sounds.py', '--out', out],
    ]


def run(command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    return command, done


def main(assets):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder)
        failed = False
        with ThreadPoolExecutor() as pool:
            for command, done in pool.map(run, scripts(Path(assets).resolve(), out)):
                if done.returncode != 0:
                    print(f'{Path(command[1]).name} failed:\n{done.stdout}{done.stderr}', file=sys.stderr)
                    failed = True
        written = sorted(path.relative_to(out) for path in out.rglob('*') if path.is_file())
        if not written:
            print('the scripts wrote nothing', file=sys.stderr)
            return 1
        differ = [path for path in written
                  if not (CONTENT / path).is_file() or (CONTENT / path).read_bytes() != (out / path).read_bytes()]
        for path in differ:
            print(f'content/{path} is not what its script writes', file=sys.stderr)
        if differ:
            print('Run the script again and commit what it writes, or change the script.', file=sys.stderr)
        print(f'{len(written)} generated files compared, {len(differ)} differ')
        return 1 if failed or differ else 0


if __name__ == '__main__':
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    sys.exit(main(sys.argv[1]))
