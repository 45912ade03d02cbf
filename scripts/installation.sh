# The simulated PC's installation, as scripts/run stages it: the build goes
# into it only when the build differs from what was staged there last (the
# staged files and their digests, kept beside it in "installation.staged").
# Until then an application update installed since, and every file that the
# programs wrote there, stay as they are. A changed build replaces the files
# of the last staging (and what an update installed over them, which it
# says); what the programs wrote there stays. The caller sets "build" and
# "stage".
stage_pc_installation() {
  local fresh="$build/staging" record="$stage.staged" replaced
  rm -rf "$fresh"
  cmake --install "$build" --prefix "$fresh" >/dev/null
  (cd "$fresh" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$fresh.staged"
  if [ -d "$stage" ] && cmp -s "$fresh.staged" "$record"; then
    echo "The installation at $stage is the one of the last run: the build has not changed since it was staged"
  elif [ -d "$stage" ] && [ -f "$record" ]; then
    replaced=$(cd "$stage" && sha256sum --quiet -c "$record" 2>/dev/null | sed -n 's|^\./\(.*\): FAILED$|\1|p' || true)
    if [ -n "$replaced" ]; then
      echo "The build has changed since it was staged: staging it again replaces what an update installed over it" \
        "($(echo $replaced))"
    else
      echo "The build has changed since it was staged: it is staged again at $stage"
    fi
    (cd "$stage" && sed 's/^[0-9a-f]*  //' "$record" | xargs -r -d '\n' rm -f)
  else
    echo "A new simulated PC: the build is staged at $stage"
  fi
  if ! cmp -s "$fresh.staged" "$record"; then
    mkdir -p "$stage"
    cp -a "$fresh/." "$stage/"
    mv "$fresh.staged" "$record"
  fi
  rm -rf "$fresh" "$fresh.staged"
}
