# The programs as their folders declare them, for the scripts: sourced by
# ./run, bench/run and .ci/run. The build reads and checks the declarations
# once (cmake/ProgramList.cmake) and writes them for the scripts as
# BUILD/programs/programs.list, which read_program_list reads. Before any
# build, ./run needs only what a folder says at a glance: the programs' names,
# and one line of a declaration (what a program does, the file it reads).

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

# program_line NAME KEY: the value of the line KEY: of NAME's program.txt
# into program_line, empty when it has none; false when no program has that
# name. As the build reads it: blanks around the value and a CR at the end
# of the line left out.
program_line() {
  local file=$suite_programs_folder/$1/program.txt line
  program_line=
  [[ $1 =~ ^[a-z0-9-]+$ && -f $file ]] || return 1
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    [[ $line == "$2:"* ]] || continue
    program_line=${line#*:}
    program_line=${program_line#"${program_line%%[![:blank:]]*}"}
    program_line=${program_line%"${program_line##*[![:blank:]]}"}
    break
  done <"$file"
  return 0
}

# read_program_list FILE: the list a build wrote (BUILD/programs/programs.list)
# into program_names, in name order, and the associative array program_facts,
# keyed "NAME KEY" (program_fact reads it); false, saying so, without one.
read_program_list() {
  local name key value
  if [ ! -f "$1" ]; then
    echo "${0##*/}: no list of programs at $1 (the build writes it when it is configured)" >&2
    return 1
  fi
  program_names=()
  declare -gA program_facts=()
  while IFS=$'\t' read -r name key value; do
    [[ $name == '#'* || -z $name ]] && continue
    [ "$key" = about ] && program_names+=("$name")
    program_facts["$name $key"]=$value
  done <"$1"
}

# program_fact NAME KEY: one value of the list into program_fact: a list's
# words joined by one blank, a dialogue's answers as dialogue_bytes takes them.
program_fact() {
  program_fact=${program_facts["$1 $2"]-}
}

# dialogue_bytes DIALOGUE: the bytes its answers stand for, written out (a
# dialogue as the list writes it, or as a program.txt does).
dialogue_bytes() {
  local -a answers
  local answer
  read -r -a answers <<<"$1"
  for answer in ${answers[@]+"${answers[@]}"}; do printf '%b' "$answer"; done
}
