# The simulated PC's installation, as scripts/run stages it: the build goes
# into it only when the build differs from what was staged there last (the
# staged files and their digests, kept beside it in "installation.staged").
# Until then an application update installed since, and every file that the
# programs wrote there, stay as they are. A changed build is installed over
# the PC's installation as an installer would, saying what it does: it
# replaces the files of the last staging and what an update installed over
# them; what an update added that the build does not hold goes; the
# settings that the programs wrote (".ini" files) and every file they wrote
# that the build does not install stay. The caller sets "build" and "stage".
stage_pc_installation() {
  local fresh="$build/staging" record="$stage.staged" changed entry updated replaced=() kept=() added=()
  rm -rf "$fresh"
  cmake --install "$build" --prefix "$fresh" >/dev/null
  (cd "$fresh" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$fresh.staged"
  if [ -d "$stage" ] && cmp -s "$fresh.staged" "$record"; then
    echo "The installation at $stage is the one of the last run: the build has not changed since it was staged"
  elif [ -d "$stage" ] && [ -f "$record" ]; then
    updated=$(app_update_entries)
    changed=$(cd "$stage" && sha256sum --quiet -c "$record" 2>/dev/null | sed -n 's|^\./\(.*\): FAILED$|\1|p' || true)
    while IFS= read -r entry; do
      [ -n "$entry" ] || continue
      if [[ $entry == *.ini ]] && ! grep -qxF -- "$entry" <<<"$updated"; then
        kept+=("$entry")
      else
        replaced+=("$entry")
      fi
    done <<<"$changed"
    while IFS= read -r entry; do
      [ -n "$entry" ] && [ -f "$stage/$entry" ] || continue
      grep -qF -- "  ./$entry" "$record" "$fresh.staged" && continue
      rm -f "$stage/$entry"
      added+=("$entry")
    done <<<"$updated"
    echo "The build has changed since it was staged: it is installed again over the PC's installation at $stage"
    [ ${#replaced[@]} -eq 0 ] || echo "  it replaces what an update installed over it (${replaced[*]})"
    [ ${#added[@]} -eq 0 ] || echo "  what an update added that the build does not hold goes (${added[*]})"
    [ ${#kept[@]} -eq 0 ] || echo "  the settings that the programs wrote stay (${kept[*]})"
    while IFS= read -r entry; do
      entry=${entry#*  ./}
      if [[ " ${kept[*]} " == *" $entry "* ]]; then
        rm -f "$fresh/$entry"
      else
        rm -f "$stage/$entry"
      fi
    done <"$record"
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

# The files that the application packages in the installation (the
# downloads that the update tool unpacks there) install, a line each.
app_update_entries() {
  local package
  for package in "$stage"/*.zip; do
    [ -f "$package" ] || continue
    package_entries "$package"
  done | sort -u
}

# The files of a package, a line each.
package_entries() {
  7z l -slt -ba "$1" 2>/dev/null | awk '/^Path = / { path = substr($0, 8) } /^Folder = -/ { print path }'
}

# After an application update that was cut before the update tool ended
# (path.txt still names its package), what the installation now is: the
# package's files that it holds as the package has them, and those it
# does not.
tell_of_cut_app_update() {
  local package entry installed=() not_installed=()
  [ -f "$stage/path.txt" ] || return 0
  package=$(head -n 1 "$stage/path.txt" | tr -d '\r')
  if [ ! -f "$stage/$package" ]; then
    echo "The last application update was cut before it ended: path.txt names \"$package\", which the installation" \
      "does not hold; the installation is as the update left it"
    return 0
  fi
  while IFS= read -r entry; do
    [ -n "$entry" ] || continue
    if 7z e -so "$stage/$package" "$entry" 2>/dev/null | cmp -s - "$stage/$entry"; then
      installed+=("$entry")
    else
      not_installed+=("$entry")
    fi
  done < <(package_entries "$stage/$package")
  echo "The last application update was cut before it ended: path.txt and the package $package are left in the" \
    "installation, which holds of the package ${installed[*]:-nothing} and not ${not_installed[*]:-anything else}"
}
