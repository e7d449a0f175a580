#!/usr/bin/env python3
"""Runs every art script, each into the output folder (ARTGEN_OUT, the repository's assets/ by
default). With --check the scripts write into a scratch folder instead and every file must come
out byte for byte as committed, so the scripts stay the true source of the art.

    python3 tools/artgen/regenerate.py            # rewrite the art in assets/
    python3 tools/artgen/regenerate.py --check    # compare, write nothing
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

S, Y, W = "art/screens/", "art/symbols/", "water/"

# script -> the files it writes (below the output folder)
SCRIPTS = {
    "scene01.py": [S + "scene01.svg"],
    "scene02.py": [S + "scene02.svg", W + "forestWater.svg"],
    "scene03.py": [S + "scene03.svg"],
    "scene04.py": [S + "scene04.svg"],
    "scene05.py": [S + "scene05.svg"],
    "scene06.py": [S + "scene06.svg"],
    "scene07.py": [S + "scene07.svg"],
    "scene08.py": [S + "scene08.svg"],
    "scene09.py": [S + "scene09.svg"],
    "scene10.py": [S + "scene10.svg"],
    "scene11.py": [S + "scene11.svg"],
    "scene12.py": [S + "scene12.svg"],
    "end.py": [S + "end.svg"],
    "cu_Boulder.py": [S + "cu_Boulder.svg"],
    "cu_Letter.py": [S + "cu_Letter.svg"],
    "cu_Map.py": [S + "cu_Map.svg"],
    "cu_Pillars.py": [S + "cu_LeftPillars.svg", S + "cu_RightPillars.svg"],
    "cu_books.py": [S + "cu_%sBook.svg" % c for c in ("Blue", "Green", "Purple", "Red")],
    "puzzle01.py": [S + "puzzle01.svg", Y + "BLOCK_SCREEN.svg"],
    "puzzle02.py": [S + "puzzle02.svg"],
    "puzzle03.py": [S + "puzzle03.svg"],
    "puzzle04.py": [S + "puzzle04.svg"],
    "puzzle05.py": [S + "puzzle05.svg"],
    "puzzle06.py": [S + "puzzle06.svg"],
    "puzzle07.py": [S + "puzzle07.svg"],
    "puzzle08.py": [S + "puzzle08.svg"],
    "puzzle09.py": [S + "puzzle09.svg"],
    "puzzle10.py": [S + "puzzle10.svg"],
    "puzzle11.py": [S + "puzzle11.svg"],
    "puzzle13.py": [S + "puzzle13.svg"],
    "puzzle15.py": [S + "puzzle15.svg"],
    "P02_NUMERALS.py": [Y + "P02_NUMERALS.svg"],
    "water.py": [W + "lakeWater.svg", W + "shrineWater.svg"],
    "boat_water.py": [W + "boatWater.svg"],
}


def written(folder):
    out = set()
    for base, _dirs, files in os.walk(folder):
        for name in files:
            out.add(os.path.relpath(os.path.join(base, name), folder).replace(os.sep, "/"))
    return out


def run(script, out_root):
    # Each script gets a folder of its own, so what it writes is exactly what it owns.
    folder = os.path.join(out_root, os.path.splitext(script)[0])
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ, ARTGEN_OUT=folder, PYTHONDONTWRITEBYTECODE="1")
    p = subprocess.run([sys.executable, os.path.join(HERE, script)], env=env, cwd=HERE,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return folder, p.returncode, p.stderr


def check(script, folder, rc, err):
    if rc != 0:
        return ["%s failed (exit %d):\n%s" % (script, rc, err.strip())]
    problems = []
    made = written(folder)
    expected = set(SCRIPTS[script])
    for rel in sorted(made - expected):
        problems.append("%s writes %s, which it is not listed for" % (script, rel))
    for rel in sorted(expected - made):
        problems.append("%s did not write %s" % (script, rel))
    for rel in sorted(made & expected):
        with open(os.path.join(folder, rel), "rb") as a, open(os.path.join(ASSETS, rel), "rb") as b:
            if a.read() != b.read():
                problems.append("%s: assets/%s differs from what the script writes" % (script, rel))
    return problems


def main(argv):
    checking = "--check" in argv
    jobs = int(os.environ.get("ARTGEN_JOBS", "4"))
    with tempfile.TemporaryDirectory(prefix="artgen-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            runs = {s: pool.submit(run, s, scratch) for s in SCRIPTS}
        problems = []
        for script, fut in runs.items():
            folder, rc, err = fut.result()
            if checking:
                problems += check(script, folder, rc, err)
            elif rc != 0:
                problems.append("%s failed (exit %d):\n%s" % (script, rc, err.strip()))
            else:
                for rel in SCRIPTS[script]:
                    with open(os.path.join(folder, rel), "rb") as a:
                        data = a.read()
                    with open(os.path.join(ASSETS, rel), "wb") as b:
                        b.write(data)
    for p in problems:
        print(p, file=sys.stderr)
    if not problems:
        print("%d scripts, %d files %s" % (len(SCRIPTS), sum(len(v) for v in SCRIPTS.values()),
                                          "as committed" if checking else "written"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
