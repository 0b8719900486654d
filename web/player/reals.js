// The reals a program's steps carry (console/steps.hpp, step_real), for its
// picture: put beside the picture by the build (web/player-build.js).

// A real a step carries: the bits of the single-precision value the program
// holds, read back exactly.
export function real(bits) {
  const view = new DataView(new ArrayBuffer(4));
  view.setInt32(0, bits);
  return view.getFloat32(0);
}

// A real as the program prints it ("%0.2f"): rounded from its exact binary
// value, a tie to the even digit, as printf does (toFixed rounds a tie up).
export function printed(bits) {
  const x = real(bits);
  if (Number.isNaN(x)) return bits < 0 ? "-nan" : "nan";
  if (!Number.isFinite(x)) return x < 0 ? "-inf" : "inf";
  const exponent = (bits >>> 23) & 0xff;
  const fraction = BigInt(bits & 0x7fffff);
  const significand = exponent === 0 ? fraction : fraction | 0x800000n;
  const power = (exponent === 0 ? 1 : exponent) - 150;  // x = significand * 2^power
  let hundredths;
  if (power >= 0) {
    hundredths = (significand * 100n) << BigInt(power);
  } else {
    const whole = 1n << BigInt(-power);
    hundredths = (significand * 100n) / whole;
    const twice = 2n * ((significand * 100n) % whole);
    if (twice > whole || (twice === whole && hundredths % 2n === 1n)) hundredths += 1n;
  }
  const digits = hundredths.toString().padStart(3, "0");
  return `${bits < 0 ? "-" : ""}${digits.slice(0, -2)}.${digits.slice(-2)}`;
}
