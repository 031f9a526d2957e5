# The command lines of check_outputs.sh, sourced by it: `run NAME ARGS...`,
# `run_in NAME STDIN ARGS...`; $golden is tests/cli/golden, $files a folder
# whose files are recorded and emptied after each command line.
# shellcheck shell=bash disable=SC2154

design=(--device REV3201 --vled 6.8 --iled 0.7 --rsense 0.27 --l 33)
duz=(--device DUZ3202 --vled 20 --iled 0.35)
comma=(--decimal-separator , --thousands-separator .)

# Help of every mode.
run help --help
run help-short -h
run sweep-help sweep --help
run suggest-help suggest --help
run analyse-help analyse --help

# The main mode: designs.
run start
run start-json --json
run design "${design[@]}"
run design-json --json "${design[@]}"
run zuz --device ZUZ3203 --vled 9.6 --iled 1.5
run zuz-json --json --device 3 --vled 9.6 --iled 1.5
run duz-inline --json --device=DUZ3202 --vled=20 --iled=0.35
run device-2 --device 2
run device-name-only --device REV3201
run comma --json "${comma[@]}" --vin 13,5 --l 22,5
run comma-text "${comma[@]}" --vin 13,5
run arabic --json --decimal-separator ٫ --thousands-separator ٬ --vin 13٫5
run supply-high --json --vin 45
run supply-low --vin 3
run headroom --json --vled 30
run l-small --json --l 1
run l-large --json --l 9999
run rsense-tiny --json --rsense 0.001
run iled-huge --json --iled 99
run empty-values --json --vin '' --l ''
run exponent --json --vin 1e1 --l 4.7e1
run spaces --json --vin ' 12 '
run every-field --json --vled 9 --iled 0.5 --rsense 0.2 --vin 24 --l 68 --vf 0.4
run repeated-last-wins --json --vin 10 --vin 14
run nan-text --json --vin nan
run minus-text --json --vled -5

# The main mode: scripts.
for script in "$golden"/*.script; do
    name=${script##*/}
    name=${name%.script}
    if [ "$name" = comma_locale ]; then
        run "golden-$name" --json "${comma[@]}" --script "$script"
        run "golden-$name-text" "${comma[@]}" --script "$script"
    else
        run "golden-$name" --json --script "$script"
        run "golden-$name-text" --script "$script"
    fi
done
run_in script-stdin 'type u_in 24\nleave u_in\nshow\n' --json --script -
run_in script-stdin-text 'paste Lin 5\nleave Lin\n' --script -
run_in script-no-final-newline 'paste u_led 9\nleave u_led' --json --script -
run_in script-crlf 'paste u_led 9\r\nleave u_led\r\nshow\r\n' --json --script -
run_in script-escapes 'paste u_in 1\\t2\nleave u_in\nedit u_in 1\\\\2\n' --json --script -
run_in script-empty '' --json --script -
run_in script-comments '# nothing\n\n   \n' --script -
run_in script-bad-command 'show\nfrobnicate u_in\n' --json --script -
run_in script-bad-field 'type u_inn 5\n' --script -
run_in script-bad-device 'device 4\n' --script -
run_in script-missing-field 'leave\n' --script -
run_in script-leave-text 'leave u_in 5\n' --script -
run_in script-show-text 'show now\n' --script -
run_in script-bad-utf8 'paste u_in \xff\n' --script -
run_in script-device-empty 'device \n' --script -
run_in script-later-error 'show\n\n# c\nbogus\n' --json --script -
run script-missing-file --script /nonexistent/quenlor-script
run script-folder --script /
run script-inline --json --script="$golden/typing.script"

# The main mode: usage errors.
run err-long-value --vin 12.3456
run err-device --device 4
run err-device-empty --device ''
run err-unknown --frequency 5
run err-unknown-inline --frequency=5
run err-positional extra
run err-subcommand-later --json sweep
run err-dashdash --
run err-missing-value --vled
run err-missing-device --device
run err-missing-script --script
run err-missing-separator --decimal-separator
run err-two-char-separator --decimal-separator ab
run err-empty-separator --thousands-separator ''
run err-script-and-design --script - --vin 5
run err-script-and-device --device 2 --script -
run err-bad-utf8-value --vin $'\xff'
run err-csv-in-main --csv
run err-first-of-two --vin 12.3456 --frequency 5
run err-long-unknown "--$(printf 'x%.0s' {1..100})"

# sweep.
sweep=(sweep --field vin --from 6 --to 20 --step 0.5)
run sweep-csv "${sweep[@]}" "${design[@]}"
run sweep-json "${sweep[@]}" --json "${design[@]}"
run sweep-csv-flag "${sweep[@]}" --csv
run sweep-l-zuz sweep --field l --from 0 --to 3000 --step 150 --device 3
run sweep-vled sweep --field vled --from -2 --to 45 --step 2.5 --device DUZ3202 --iled 0.5 --vin 30 --l 10
run sweep-rsense sweep --field r_sense --from 0 --to 0.5 --step 0.025 --iled 0.9 --vf 0
run sweep-comma sweep --field iled --from 0 --to 1.3 --step 0.1 "${comma[@]}" --vin 15
run sweep-down sweep --field vf --from 2.5 --to -0.5 --step -0.25 --rsense 0.3
run sweep-decimal sweep --field vin --from 12 --to 12.005 --step 0.001
run sweep-inline sweep --field=Lin --from=10 --to=20 --step=5 --json
run sweep-one sweep --field vin --from 7 --to 7 --step 1
run sweep-big sweep --field l --from 1 --to 9000 --step 0.5
run sweep-err-step0 sweep --field vin --from 6 --to 20 --step 0
run sweep-err-away sweep --field vin --from 20 --to 6 --step 0.5
run sweep-err-field "${sweep[@]/vin/u_inn}"
run sweep-err-count sweep --field l --from 0 --to 100000 --step 1
run sweep-err-places sweep --field vin --from 0 --to 1e30 --step 1e-10
run sweep-err-too-long sweep --field vled --from 0.12345 --to 1 --step 1
run sweep-err-no-step sweep --field vin --from 6 --to 20
run sweep-err-no-field sweep --from 6 --to 20 --step 1
run sweep-err-own-option "${sweep[@]}" --vin 12
run sweep-err-from sweep --field vin --from abc --to 7 --step 1
run sweep-err-to-inf sweep --field vin --from 6 --to inf --step 1
run sweep-err-huge sweep --field vin --from 6 --to 1e400 --step 1
run sweep-err-script "${sweep[@]}" --script -
run sweep-err-unknown "${sweep[@]}" --colour
run sweep-err-value-long "${sweep[@]}" --vled 123456
run sweep-err-device "${sweep[@]}" --device 4
run sweep-err-field-missing sweep --field
run sweep-err-formats "${sweep[@]}" --csv --json
run sweep-err-csv-value "${sweep[@]}" --csv=1
run sweep-err-nothing sweep

# suggest.
run suggest suggest
run suggest-table suggest --rsense 0.324
run suggest-json suggest --json "${duz[@]}"
run suggest-csv suggest --csv --device 3 --iled 60
run suggest-comma suggest "${comma[@]}" --vin 13,5
run suggest-zuz-json suggest --json --device ZUZ3203 --iled 60
run suggest-flagged suggest --json --vin 45
run suggest-err-formats suggest --csv --json
run suggest-err-device suggest --device ZUZ
run suggest-err-csv-value suggest --csv=yes
run suggest-err-field suggest --iled 0.5 --field vin
run suggest-err-script suggest --script -

# analyse.
ranges=(--vin-range 9:16 --rsense-tol 1 --l-tol 20)
run analyse analyse
run analyse-json analyse --json
run analyse-design analyse "${design[@]}" "${ranges[@]}"
run analyse-design-json analyse --json "${design[@]}" "${ranges[@]}"
run analyse-design-csv analyse --csv "${design[@]}" "${ranges[@]}"
run analyse-mc analyse "${design[@]}" "${ranges[@]}" --samples 2000
run analyse-mc-json analyse --json "${design[@]}" "${ranges[@]}" --samples 2000 --seed 7
run analyse-duz-json analyse --json "${duz[@]}" --vin-range 22:40 --rsense-tol 1 --l-tol 20 --samples 1000
run analyse-duz-csv analyse --csv "${duz[@]}" --vin-range 22:40 --grid 3
run analyse-l60 analyse --vin-range 9:16 --l-tol 60 --grid 3
run analyse-all analyse --json --vin-range 8:20 --vled-range 6:7 --vf-range 0.3:0.6 --rsense-tol 2 --l-tol 10 \
    --vsense-tol 3 --grid 3 --dcr 0.1 --current-accuracy 3 --samples 500 --seed 99
run analyse-all-text analyse --vin-range 8:20 --vled-range 6:7 --vf-range 0.3:0.6 --rsense-tol 2 --l-tol 10 \
    --vsense-tol 3 --grid 3 --dcr 0.1 --current-accuracy 3 --samples 500 --seed 99
run analyse-comma analyse "${comma[@]}" --vin 13,5 --vin-range 9:16 --l-tol 20
run analyse-fixed-range analyse --json --vin-range 12:12
run analyse-inline analyse --json --vin-range=9:16 --grid=2
run analyse-repeated analyse --json --grid 3 --grid 4 --vin-range 9:16
run analyse-zero-supply analyse --json --vin-range 0:12 --grid 4
run analyse-report analyse "${design[@]}" "${ranges[@]}" --report "$files/r.md"
run analyse-report-json analyse --json "${design[@]}" "${ranges[@]}" --samples 500 --report "$files/r.md"
run analyse-report-csv analyse --csv "${design[@]}" --vin-range 9:16 --grid 3 --report="$files/r.md"
run analyse-report-comma analyse "${comma[@]}" --report "$files/r.md"
run analyse-report-missing-folder analyse --report /nonexistent/folder/r.md
run analyse-report-margins analyse "${design[@]}" "${ranges[@]}" --margin-resistor-power 3 --margin-saturation 1.5 \
    --margin-diode-voltage 1.5 --margin-diode-current 2 --title 'Lamp board, rev. B' --report "$files/r.md"
run analyse-err-order analyse --vin-range 16:9
run analyse-err-negative analyse --vled-range -1:5
run analyse-err-not-range analyse --vf-range 0.5
run analyse-err-range-x analyse --vin-range 9:x
run analyse-err-tol-neg analyse --rsense-tol -1
run analyse-err-tol-100 analyse --l-tol 100
run analyse-err-tol-word analyse --vsense-tol abc
run analyse-err-grid1 analyse --grid 1
run analyse-err-grid-frac analyse --grid 2.5
run analyse-err-grid-huge analyse --grid 11 --vin-range 9:16 --vled-range 1:2 --vf-range 0.3:0.5 --rsense-tol 1 \
    --l-tol 20 --vsense-tol 1
run analyse-err-samples analyse --samples 10000001
run analyse-err-samples-neg analyse --samples -5
run analyse-err-seed analyse --seed 18446744073709551616
run analyse-err-dcr analyse --dcr -0.1
run analyse-err-accuracy analyse --current-accuracy -1
run analyse-err-formats analyse --csv --json
run analyse-err-unknown analyse --vin-rnage 9:16
run analyse-err-grid-missing analyse --grid
run analyse-err-report-missing analyse --report
run analyse-err-design analyse --vled 123456
run analyse-err-script analyse --script -
run analyse-err-csv-value analyse --csv=x
run analyse-err-margin-below-1 analyse --margin-saturation 0.9
run analyse-err-margin-word analyse --margin-diode-current many
run analyse-err-title-line analyse --title $'two\nlines'

# Unknown first words are options of the main mode.
run err-unknown-subcommand sweeps --field vin
run err-subcommand-case Sweep
