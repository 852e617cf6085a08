#!/bin/bash
# Measures when the real window first shows something on one processor: starts the application
# pinned to one processor on a virtual display of its own, takes screenshots of the display in
# loops (on the other processors), and finds the first one that is not black. The time is from the
# launch to the end of that screenshot (so a little late, never early: a shot takes a few tenths of
# a second, more on a loaded machine; the end of the last black shot is printed beside it).
# Several launches, the median kept: the machine may be shared.
#
#   bench/window/first-frame-one-cpu.sh [--app PATH] [--cpu N] [--runs N] [--store DIR]
#                                       [--keys N] [--wait S] [--shots DIR] [--nice N] [--after S]
#
# Each launch has data, settings, cache and runtime folders of its own, empty (an empty data
# root), or with --store the data folder of a bench_window --keep run (its store and library
# manifest, linked). With --keys N, once the window shows, the list is clicked and Down is pressed
# N times 40 ms apart (key repeat), and the rows the selection moved are counted from the
# application's log. --shots keeps the screenshots, taken until S seconds after the first frame
# with --after (to see when the list and a message's body show). --nice runs the display, the shots and the
# application at that niceness (-10, say, as root): on a machine busy with other work, that comes
# closer to a processor of their own.
#
# Needs Xvfb, xdotool and ImageMagick (apt-get install -y xvfb xdotool imagemagick), and a C compiler
# with the X11 headers for the 10 ms screen reader (libx11-dev). Not run by CI.
#
# Figures: first_frame_one_cpu_s (median; min and max too), with --keys keys_moved_one_cpu.

set -u
here=$(cd "$(dirname "$0")" && pwd)
app="$here/../../build/bin/tavrin"
cpu=""
runs=5
store=""
keys=0
wait_s=20
keep_shots=""
nice=0
after=0
while [ $# -gt 0 ]; do
    case "$1" in
    --app) app=$2; shift 2 ;;
    --cpu) cpu=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --store) store=$(cd "$2" && pwd); shift 2 ;;
    --keys) keys=$2; shift 2 ;;
    --wait) wait_s=$2; shift 2 ;;
    --shots) keep_shots=$2; shift 2 ;;
    --nice) nice=$2; shift 2 ;;
    --after) after=$2; shift 2 ;;
    *) echo "usage: $0 [--app PATH] [--cpu N] [--runs N] [--store DIR] [--keys N] [--wait S] [--shots DIR] [--nice N] [--after S]" >&2; exit 2 ;;
    esac
done
for tool in Xvfb xdotool import taskset bc; do
    command -v $tool >/dev/null || { echo "$tool is missing (apt-get install -y xvfb xdotool imagemagick)" >&2; exit 2; }
done
[ -x "$app" ] || { echo "no application at $app" >&2; exit 2; }

# The application's processor: the last one by default; the rest take the display and the shots.
processors=$(nproc)
[ -n "$cpu" ] || cpu=$((processors - 1))
others=$(seq -s, 0 $((processors - 1)) | tr , '\n' | grep -vx "$cpu" | paste -sd,)
[ -n "$others" ] || others=$cpu

home=$(mktemp -d /tmp/first-frame-XXXXXX)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT

display=""
for n in $(seq 140 190); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    nice -n "$nice" taskset -c "$others" Xvfb :$n -screen 0 1280x800x24 -br -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -e /tmp/.X11-unix/X$n ] && break
        sleep 0.1
    done
    if [ -e /tmp/.X11-unix/X$n ] && kill -0 $xvfb_pid 2>/dev/null; then
        display=:$n
        break
    fi
    xvfb_pid=""
done
[ -n "$display" ] || { echo "no display could be started" >&2; exit 1; }
export DISPLAY=$display

now() { date +%s.%N; }
# Prints 1 when the picture has anything but black in it.
# (A binary picture: bytes above 5 are not black; its short header has a few.)
shows_something() { [ "$(tr -d '\000-\005' <"$1" | head -c 1000 | wc -c)" -gt 100 ] && echo 1 || echo 0; }

link_store() {
    local data=$1
    for name in libraries.json Libraries; do
        [ -e "$store/$name" ] || ln -s "data/$name" "$store/$name"
    done
    ln -s "$store" "$data/Orrely"
}

# The screen is read every 10 ms by a small X program when it can be built (a screenshot program
# takes a few tenths of a second per shot, which the figure would otherwise carry); the shots are
# still taken when they are to be kept, or when it cannot be built.
poller=""
if [ -z "$keep_shots" ] && cc -O2 -o "$home/first-light" "$here/first-light.c" -lX11 2>/dev/null; then
    poller=$home/first-light
fi

figures=()
moved_all=()
for run in $(seq 1 "$runs"); do
    rm -rf "$home/run"
    mkdir -p "$home/run/data" "$home/run/config" "$home/run/cache" "$home/run/runtime" "$home/run/shots"
    chmod 700 "$home/run/runtime"
    [ -n "$store" ] && link_store "$home/run/data"
    launched=$(now)
    XDG_DATA_HOME=$home/run/data XDG_CONFIG_HOME=$home/run/config XDG_CACHE_HOME=$home/run/cache \
        XDG_RUNTIME_DIR=$home/run/runtime QTWEBENGINE_DISABLE_SANDBOX=1 \
        QT_LOGGING_RULES="com.orrely.MessageList.debug=true" \
        nice -n "$nice" taskset -c "$cpu" "$app" >"$home/run/out.log" 2>&1 &
    app_pid=$!
    if [ -n "$poller" ]; then
        first=$(nice -n "$nice" taskset -c "$others" "$poller" "$launched" "$wait_s")
        if [ -z "$first" ]; then
            echo "launch $run: the window showed nothing within ${wait_s}s" >&2
            cat "$home/run/out.log" >&2
            exit 1
        fi
        figures+=("$first")
        echo "launch $run: first frame at $(printf %.2f "$first") s (the screen read every 10 ms)" >&2
    else
    # Shots in three loops, staggered (a shot takes longer than the gap wanted between two), each
    # named by the time it ended; looked at beside them until one shows something, then all of
    # them: the first is the earliest that shows something. All on the other processors.
    shooters=()
    for loop in 0 1 2; do
        (
            sleep "0.$((loop * 2))"
            i=0
            while [ ! -e "$home/run/stop" ] && kill -0 $app_pid 2>/dev/null; do
                nice -n "$nice" taskset -c "$others" import -window root "$home/run/shots/shot$loop.ppm" 2>/dev/null
                taken=$(echo "$(now) - $launched" | bc)
                mv "$home/run/shots/shot$loop.ppm" "$home/run/shots/$taken-$loop-$i.ppm" 2>/dev/null
                i=$((i + 1))
                [ "$(echo "$taken > $wait_s" | bc)" = 1 ] && break
            done
        ) &
        shooters+=($!)
    done
    declare -A seen=()
    found=""
    look() {
        local shot
        for shot in $(ls "$home/run/shots" | grep -- '-[0-9]*-[0-9]*\.ppm$'); do
            [ -n "${seen[$shot]:-}" ] && continue
            seen[$shot]=$(shows_something "$home/run/shots/$shot")
            [ "${seen[$shot]}" = 1 ] && found=1
        done
    }
    while [ -z "$found" ]; do
        alive=0
        for pid in "${shooters[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        look
        [ $alive = 1 ] || break
        sleep 0.05
    done
    [ -n "$found" ] && sleep "$after"
    touch "$home/run/stop"
    wait "${shooters[@]}"
    look
    first=""
    black=none
    for shot in $(printf '%s\n' "${!seen[@]}" | sort -g); do
        if [ "${seen[$shot]}" = 1 ]; then
            first=${shot%%-*}
            break
        fi
        black=${shot%%-*}
    done
    if [ -z "$first" ]; then
        echo "launch $run: the window showed nothing within ${wait_s}s" >&2
        cat "$home/run/out.log" >&2
        exit 1
    fi
    figures+=("$first")
    echo "launch $run: first frame at $(printf %.2f "$first") s (the shot before, black, ended at $black s)" >&2
    fi
    if [ "$keys" -gt 0 ]; then
        # Give the start a moment, choose the first row with a click, then hold Down.
        sleep 3
        window=$(xdotool search --pid $app_pid --onlyvisible --name Tavrin 2>/dev/null | head -1)
        if [ -n "$window" ]; then
            xdotool mousemove --window "$window" 380 260 click 1
            sleep 1
            before=$(grep -c "Fila elegida" "$home/run/out.log")
            xdotool key --delay 40 $(yes Down | head -n "$keys")
            sleep 3
            last=$(grep "Fila elegida" "$home/run/out.log" | tail -1 | grep -o 'elegida [0-9-]*' | grep -o '[0-9-]*$')
            start=$(grep "Fila elegida" "$home/run/out.log" | sed -n "${before}p" | grep -o 'elegida [0-9-]*' | grep -o '[0-9-]*$')
            moved=$(( ${last:-0} - ${start:-0} ))
            moved_all+=("$moved")
            echo "launch $run: $keys presses of Down moved the selection $moved rows" >&2
        fi
    fi
    [ -n "$keep_shots" ] && mkdir -p "$keep_shots/$run" && cp "$home/run/shots/"*-*.ppm "$keep_shots/$run/"
    kill $app_pid 2>/dev/null
    wait $app_pid 2>/dev/null
    app_pid=""
done

sorted=$(printf '%s\n' "${figures[@]}" | sort -g)
median=$(echo "$sorted" | sed -n "$(((${#figures[@]} + 1) / 2))p")
printf 'figure first_frame_one_cpu_s %.2f s\n' "$median"
printf 'figure first_frame_one_cpu_min_s %.2f s\n' "$(echo "$sorted" | head -1)"
printf 'figure first_frame_one_cpu_max_s %.2f s\n' "$(echo "$sorted" | tail -1)"
if [ ${#moved_all[@]} -gt 0 ]; then
    m=$(printf '%s\n' "${moved_all[@]}" | sort -g | sed -n "$(((${#moved_all[@]} + 1) / 2))p")
    echo "figure keys_moved_one_cpu $m rows"
fi
