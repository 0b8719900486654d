# The programs as their folders declare them (programs/NAME/program.txt), read
# for the scripts: sourced by ./run, bench/run and .ci/run. The format is the
# docs/developing.md's ("Adding a program"); the build and the tests check it.

suite_programs_folder=${BASH_SOURCE[0]%/*}

# program_names: every program's name into the array program_names, in name
# order (a folder of this one with a program.txt is a program).
program_names() {
  local LC_ALL=C declaration folder
  program_names=()
  for declaration in "$suite_programs_folder"/*/program.txt; do
    [ -f "$declaration" ] || continue
    folder=${declaration%/program.txt}
    program_names+=("${folder##*/}")
  done
}

# read_program NAME: its declaration into program_about, program_about_hu, program_encoding,
# program_input, program_keys, program_prints_reals, program_reads, program_creates,
# program_dialogue and program_bench_dialogue (the dialogue unless it names
# one); false when no program has that name.
read_program() {
  local file=$suite_programs_folder/$1/program.txt line key value
  [[ $1 =~ ^[a-z0-9-]+$ && -f $file ]] || return 1
  program_about= program_about_hu= program_encoding= program_input= program_keys= program_prints_reals=
  program_reads= program_creates= program_dialogue= program_bench_dialogue=
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    case $line in '#'* | '') continue ;; esac
    key=${line%%:*}
    value=${line#*:}
    value=${value#"${value%%[![:blank:]]*}"}
    value=${value%"${value##*[![:blank:]]}"}
    case $key in
      about) program_about=$value ;;
      about-hu) program_about_hu=$value ;;
      encoding) program_encoding=$value ;;
      input) program_input=$value ;;
      keys) program_keys=$value ;;
      prints-reals) program_prints_reals=$value ;;
      reads) program_reads=$value ;;
      creates) program_creates=$value ;;
      dialogue) program_dialogue=$value ;;
      bench-dialogue) program_bench_dialogue=$value ;;
    esac
  done <"$file"
  [ -n "$program_bench_dialogue" ] || program_bench_dialogue=$program_dialogue
  return 0
}

# dialogue_bytes DIALOGUE: the bytes its answers stand for, written out.
dialogue_bytes() {
  local -a answers
  local answer
  read -r -a answers <<<"$1"
  for answer in ${answers[@]+"${answers[@]}"}; do printf '%b' "$answer"; done
}
