#!/usr/bin/env python3
"""A command on a pseudo-terminal of its own, as a user's terminal runs it.

    terminal.py OUTPUT KEYS -- COMMAND...

What the command writes to the terminal goes to OUTPUT (its line ends as
"\\n"). Whenever the file KEYS appears, its bytes are typed on the terminal
(b"\\x03" is Ctrl-C, which the terminal turns into SIGINT for its
foreground processes) and the file is removed. Ends once nothing holds the
terminal any more, with the command's exit status (128 + the signal that
ended it). The terminal stays open while anything the command left holds it.
"""
import os
import pty
import select
import signal
import sys


def main():
    output, keys = sys.argv[1], sys.argv[2]
    command = sys.argv[sys.argv.index("--") + 1:]
    pid, terminal = pty.fork()
    if pid == 0:
        # As a terminal starts it, whatever this one was started with (a
        # background job ignores them).
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        signal.signal(signal.SIGQUIT, signal.SIG_DFL)
        os.execvp(command[0], command)
    status = None
    with open(output, "ab", buffering=0) as out:
        while True:
            ready, _, _ = select.select([terminal], [], [], 0.1)
            if ready:
                try:
                    data = os.read(terminal, 65536)
                except OSError:
                    data = b""
                if not data:
                    break
                out.write(data.replace(b"\r\n", b"\n"))
            if os.path.exists(keys):
                with open(keys, "rb") as typed:
                    os.write(terminal, typed.read())
                os.remove(keys)
            if status is None:
                ended, code = os.waitpid(pid, os.WNOHANG)
                if ended:
                    status = code
    if status is None:
        _, status = os.waitpid(pid, 0)
    sys.exit(os.waitstatus_to_exitcode(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))


if __name__ == "__main__":
    main()
