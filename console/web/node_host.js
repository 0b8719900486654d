// Appended to every program of the web build (emcc --extern-post-js): run as
// `node NAME.js`, the program starts at once, with node's own standard
// streams (pipes, files or a terminal, read as a script is) and the current
// folder as its working folder, through node's real file system. Its
// WebAssembly is read from beside it (NAME.wasm), as a file rather than
// fetched: node's fetch takes no file's path.
if (typeof process === "object" && typeof require === "function" && require.main === module) {
  (function runUnderNode(start) {
    const fs = require("fs");
    const pause = new Int32Array(new SharedArrayBuffer(4));
    // A descriptor left non-blocking by whoever started us is waited on.
    function retried(action) {
      for (;;) {
        try {
          return action();
        } catch (error) {
          if (error.code !== "EAGAIN") throw error;
          Atomics.wait(pause, 0, 0, 5);
        }
      }
    }
    const errnos = { EPIPE: 64, ENOSPC: 51, EBADF: 8 };  // WASI's numbers
    const host = {
      page: false,
      write(fd, bytes) {
        try {
          for (let at = 0; at < bytes.length;) at += retried(() => fs.writeSync(fd, bytes, at));
          return 0;
        } catch (error) {
          return errnos[error.code] || 29;  // EIO
        }
      },
      readNow(view) {
        try {
          return retried(() => fs.readSync(0, view, 0, view.length, null));
        } catch (error) {
          return error.code === "EOF" ? 0 : -1;
        }
      },
    };
    start({
      host,
      wasmBinary: fs.readFileSync(__filename.replace(/\.js$/, ".wasm")),
      arguments: process.argv.slice(2),
      preRun: [(module) => {
        const FS = module.FS;
        FS.mkdir("/cwd");
        FS.mount(FS.filesystems.NODEFS, { root: process.cwd() }, "/cwd");
        FS.chdir("/cwd");
      }],
      onExit: (status) => process.exit(status),
    });
  })(Program);
}
