@echo off
rem run.cmd PROGRAM   builds the suite on first use (quietly) and starts PROGRAM
rem run.cmd           lists the programs
rem
rem Builds with MinGW-w64 when g++ and mingw32-make are on the PATH (preset
rem mingw, in build-mingw), otherwise with Visual Studio (preset msvc, in
rem build-msvc). The programs set the console's code page themselves.
setlocal EnableExtensions
set "root=%~dp0"
set "root=%root:~0,-1%"

if "%~1"=="" goto :list

rem Each folder of programs\ with a program.txt is a program.
set "program="
pushd "%root%\programs"
for /d %%d in (*) do if exist "%%d\program.txt" call :match "%%d" "%~1"
popd
if not defined program goto :unknown

where cmake >nul 2>&1
if errorlevel 1 goto :no_cmake
set "preset=msvc"
where g++ >nul 2>&1 && where mingw32-make >nul 2>&1 && set "preset=mingw"
set "build=%root%\build-%preset%"

rem Build quietly; show the log only when something went wrong.
set "log=%TEMP%\run-cmd-%RANDOM%%RANDOM%.log"
pushd "%root%"
if not exist "%build%\CMakeCache.txt" (
  call cmake --preset %preset% >"%log%" 2>&1
  if errorlevel 1 goto :build_failed
)
call cmake --build --preset %preset% --target %program% >>"%log%" 2>&1
if errorlevel 1 goto :build_failed
popd
del "%log%" >nul 2>&1

set "exe=%build%\bin\%program%.exe"
if not exist "%exe%" set "exe=%build%\bin\RelWithDebInfo\%program%.exe"
rem A program that reads a file of its own (the pager its source) starts beside it.
set "reads="
for /f "usebackq tokens=1,* delims=:" %%a in ("%root%\programs\%program%\program.txt") do if "%%a"=="reads" set "reads=%%b"
if defined reads cd /d "%root%\programs\%program%"
"%exe%"
exit /b %ERRORLEVEL%

:list
echo usage: run.cmd PROGRAM
echo.
rem Each program with what it does, the about line of its program.txt.
pushd "%root%\programs"
for /d %%d in (*) do if exist "%%d\program.txt" call :show "%%d" "%%d\program.txt"
popd
exit /b 0

:show
set "name=%~1               "
set "description="
for /f "usebackq tokens=1,* delims=:" %%a in ("%~2") do if "%%a"=="about" set "description=%%b"
for /f "tokens=*" %%d in ("%description%") do set "description=%%d"
echo   %name:~0,15% %description%
goto :eof

:match
if /i "%~1"=="%~2" set "program=%~1"
goto :eof

:unknown
echo run: no program named '%~1' (run.cmd lists them) 1>&2
exit /b 2

:no_cmake
echo run: building needs CMake 3.25 or later on the PATH (cmake.org, or a Visual Studio developer prompt) 1>&2
exit /b 1

:build_failed
popd
type "%log%" 1>&2
del "%log%" >nul 2>&1
echo run: building %program% failed 1>&2
exit /b 1
