"""Runs the outside tools, each only for input that it has not seen before."""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

_FILE_TIME = 1767268800  # A cabinet stores its files' times; a fixed one keeps it the same from build to build.


class Tools:
    def __init__(self, cache, windres, linker, gcab):
        self._cache = cache
        self._windres = windres
        self._linker = linker
        self._gcab = gcab
        self._used = set()
        cache.mkdir(parents=True, exist_ok=True)

    def resource_module(self, resources):
        return self._make({"in.res": resources},
                          [self._windres, "-J", "res", "-O", "coff", "in.res", "in.o"],
                          [self._linker, "--dll", "--entry=0", "-s", "--no-insert-timestamp", "-o", "out", "in.o"])

    def cabinet(self, files):
        return self._make(files, [self._gcab, "--create", "--zip", "out", *files])

    def forget_unused(self):
        for path in set(self._cache.iterdir()) - self._used:
            path.unlink()

    def _make(self, inputs, *commands):
        """The file "out" that the commands make of the named inputs."""
        result = self._cache / hashlib.sha1(b"".join([repr(commands).encode(), *inputs.values()])).hexdigest()
        self._used.add(result)
        if not result.exists():
            with tempfile.TemporaryDirectory(dir=self._cache.parent) as folder:
                for name, content in inputs.items():
                    Path(folder, name).write_bytes(content)
                    os.utime(Path(folder, name), (_FILE_TIME, _FILE_TIME))
                for command in commands:
                    subprocess.run(command, cwd=folder, check=True, env=os.environ | {"TZ": "UTC"})
                Path(folder, "out").replace(result)
        return result.read_bytes()
