"""What every step of the asset build shares: the cache, running tools, and keeping the output in step."""

import hashlib
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


class AssetError(Exception):
    """A fault in an asset. The message is one line that begins with the asset's name."""


class Cache:
    """Folders of finished work, named by a hash of all that went into them.

    A folder appears by an atomic rename and never changes afterwards, so any number of builds can share a cache.
    """

    def __init__(self, root):
        self.root = Path(root)

    def entry(self, kind, inputs, produce):
        """The folder for these inputs (text, bytes, or the content of a Path); produce(folder) fills a new one."""
        folder = self.root / kind / digest(inputs)
        if folder.is_dir():
            return folder
        folder.parent.mkdir(parents=True, exist_ok=True)
        draft = Path(tempfile.mkdtemp(prefix="draft-", dir=folder.parent))
        try:
            produce(draft)
            try:
                draft.rename(folder)
            except OSError:
                if not folder.is_dir():  # Otherwise another build was first, with the same result.
                    raise
        finally:
            shutil.rmtree(draft, ignore_errors=True)
        return folder


def digest(inputs):
    total = hashlib.sha1()
    for item in inputs:
        data = item.read_bytes() if isinstance(item, Path) else item if isinstance(item, bytes) else str(item).encode()
        total.update(b"%d:" % len(data))
        total.update(data)
    return total.hexdigest()


def files_in(folder):
    """Every file below a folder, in a stable order."""
    found = (os.path.join(parent, name) for parent, _, names in os.walk(folder) for name in names)
    return [Path(path) for path in sorted(found) if "__pycache__" not in path]


def parallel(function, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


def run(command, asset, stdin=None):
    """Runs a tool on behalf of an asset and returns its output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise AssetError(f"{asset}: {command[0]} is not installed") from None
    if result.returncode != 0:
        complaint = result.stderr.decode(errors="replace").strip().splitlines()
        raise AssetError(f"{asset}: {complaint[-1] if complaint else f'{command[0]} failed'}")
    return result.stdout


def install(source, target):
    """Makes target hold the bytes, or the file's content, without touching it when it already does."""
    data = source if isinstance(source, bytes) else Path(source).read_bytes()
    if target.is_file() and target.read_bytes() == data:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    draft = target.with_name(f".{target.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(target)


def prune(folder, keep):
    """Removes the files below a folder that the build no longer makes."""
    for path in set(files_in(folder)) - set(keep):
        path.unlink()
