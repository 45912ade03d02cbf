#!/usr/bin/env python3
"""qmllint over the documents given, failing on any warning but one: the
graphical-effects module as Debian ships it lacks its private part's type
file, which qmllint reports at the first document importing the module
directly (whichever that is in the list), though the module loads and works.
   lint.py QMLLINT [qmllint arguments and documents]"""
import json
import subprocess
import sys

PACKAGING = ('Warnings occurred while importing module "Qt5Compat.GraphicalEffects":',
             'QML types file does not exist: ',
             '/qml/Qt5Compat/GraphicalEffects/private/plugins.qmltypes')


def packaging_only(warning):
    message = warning["message"]
    return message == PACKAGING[0] or (message.startswith(PACKAGING[1]) and message.endswith(PACKAGING[2]))


run = subprocess.run(sys.argv[1:2] + ["--json", "-"] + sys.argv[2:], capture_output=True, text=True)
try:
    report = json.loads(run.stdout)
except ValueError:
    sys.stderr.write(run.stdout + run.stderr)
    sys.exit("qmllint gave no report (exit code %d)" % run.returncode)
failed = False
for document in report["files"]:
    for warning in document["warnings"]:
        if warning["type"] == "info" or packaging_only(warning):
            continue
        failed = True
        print("%s:%s:%s: %s: %s" % (document["filename"], warning.get("line", 0), warning.get("column", 0),
                                    warning["type"], warning["message"]))
sys.exit(1 if failed else 0)
